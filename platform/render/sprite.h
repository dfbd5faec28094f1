#pragma once

#include <string>

namespace platform {

// The procedural pictures. All but the icons are white on transparent and take the draw colour
// as a tint; the icons are drawn in their own colours (the tint still scales them).
enum class SpriteShape {
    Square,         // a plain rectangle (an image with no picture)
    RoundedRect,    // param: corner radius in pixels of the drawn rectangle
    Circle,
    Ring,           // param: ring thickness in pixels of the drawn size (0: a tenth of the size)
    Cross,          // the X mark
    Nought,         // the O mark
    Star,           // five points, one pointing up
    Arrow,          // pointing up; rotate for other directions
    Heart,
    Gear,
    Home,
    Play,           // a triangle pointing right
    Check,          // a tick mark
    Pause,          // two bars
    Speaker,        // a speaker with sound waves
    SpeakerMuted,   // a speaker with a small X
    Refresh,        // a circular arrow (play again)
    Shadow,         // a blurred rounded rectangle; param: corner radius in pixels. The rectangle given
                    // is the caster's: the blur spreads outside it.
    IconFourInARow,
    IconTicTacToe,
    IconCodeLock,
    IconPaintMaze,
    IconFallingBall,
};

// What an image shows: a procedural shape, or a PNG file when imagePath is set.
struct Sprite {
    SpriteShape shape = SpriteShape::Square;
    float param = 0.0f;
    std::string imagePath;

    bool operator==(const Sprite&) const = default;
};

enum class FillType { Simple, Horizontal, Vertical, Radial360 };

// How much of a picture is shown. origin: Horizontal 0 = from the left, 1 = from the right;
// Vertical 0 = from the bottom, 1 = from the top; Radial360 starts at the top and goes clockwise.
struct FillSpec {
    FillType type = FillType::Simple;
    float amount = 1.0f;
    int origin = 0;
};

// True for shapes that carry their own colours.
bool IsMultiColour(SpriteShape shape);

}  // namespace platform
