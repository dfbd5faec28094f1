#pragma once

#include <optional>
#include <vector>

namespace platform {

// A TrueType font's vertical metrics at a pixel size, in whole pixels, rounded as the desktop's font
// library rounds them (the font's units scaled in 16.16 fixed point, then rounded up), so a line's
// baseline and the distance between lines are the same wherever the text is drawn.
struct FontMetrics {
    int ascent = 0;    // baseline below the line's top
    int descent = 0;   // below the baseline: negative
    int height = 0;    // one line's row
    int lineSkip = 0;  // baseline to baseline
};

// Read from the font's head, hhea and OS/2 tables; none for bytes that are no such font.
std::optional<FontMetrics> ReadFontMetrics(const std::vector<char>& font, int pixelSize);

}  // namespace platform
