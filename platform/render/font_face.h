#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {

// One font at one pixel size, made from the font file's bytes: measures and draws single lines of
// white text on transparent. SDL_ttf draws it on the desktop; in the browser the page's own text
// engine does (a 2D canvas), so the page carries no font rasteriser of its own.
class FontFace {
public:
    // Starts the font library once per run; false (and why) when it cannot.
    static bool Start(std::string& error);
    static void Stop();
    // The bytes stay the caller's and must outlive the face. Null (and why) when they are no font.
    static std::unique_ptr<FontFace> Open(const std::vector<char>& bytes, int pixelSize, std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // The line's box as drawn: from the pen's start (or ink left of it) to its end (or ink right of it),
    // and one row high (more where ink rises above the ascent or falls below the descent).
    SDL_Point Size(const std::string& line);
    // Distance between baselines of consecutive lines.
    int LineSkip() const;
    // The line drawn into a 32-bit ARGB surface of Size(line); null for a line with nothing to draw.
    SDL_Surface* DrawLine(const std::string& line);

    // What each build's font library holds for a face.
    struct Backend;

private:
    explicit FontFace(std::unique_ptr<Backend> backend);
    std::unique_ptr<Backend> backend;
};

}  // namespace platform
