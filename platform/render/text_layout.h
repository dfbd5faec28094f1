#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {

class FontFace;
enum class TextAlign;

// The lines text breaks into, as SDL_ttf breaks them, over any measure of a line's width: at each new
// line, and with a wrap width, after the last space or tab of the longest start of the rest that fits
// (in the middle of a word when none does). A line cut after a space keeps the space.
std::vector<std::string> WrapLines(const std::string& text, int wrapWidth,
                                   const std::function<int(const std::string&)>& width);

// Text of one or more lines drawn into one white-on-transparent ARGB surface (null when there is
// nothing to draw): as wide as the wrap width (or the widest line without one), each line one line skip
// below the last and aligned within that width.
SDL_Surface* DrawLines(FontFace& face, const std::string& text, int wrapWidth, TextAlign align);

}  // namespace platform
