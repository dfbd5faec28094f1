#pragma once

#include <optional>

#include "code_breaking/hints.h"
#include "platform/core/color.h"
#include "platform/render/sprite.h"

namespace code_breaking {

enum class HintKind { Exact, Misplaced, Absent };

// Which hint a hint colour stands for; none for any other colour.
inline std::optional<HintKind> KindOf(const HintColor& hint) {
    auto same = [&](const HintColor& c) { return hint.r == c.r && hint.g == c.g && hint.b == c.b; };
    if (same(kExactColor)) return HintKind::Exact;
    if (same(kMisplacedColor)) return HintKind::Misplaced;
    if (same(kAbsentColor)) return HintKind::Absent;
    return std::nullopt;
}

// The shades a hint is painted in: the app's own green, amber and coral red, each light enough for
// dark digits on it, in place of the pure colours that stand for the hints.
inline constexpr uint32_t kExactShade = 0x2FBF71;
inline constexpr uint32_t kMisplacedShade = 0xF5B729;
inline constexpr uint32_t kAbsentShade = 0xFF6B6B;

// The engine colour of a hint.
inline platform::Color ToColor(const HintColor& hint) {
    std::optional<HintKind> kind = KindOf(hint);
    if (!kind) return {hint.r, hint.g, hint.b, hint.a};
    uint32_t shade = *kind == HintKind::Exact ? kExactShade : *kind == HintKind::Misplaced ? kMisplacedShade : kAbsentShade;
    return platform::Color::FromHex(shade, hint.a);
}

// The painted hint a colour shows, for the small mark that tells the hints apart without colour.
inline std::optional<HintKind> KindOfPainted(const platform::Color& color) {
    for (HintKind kind : {HintKind::Exact, HintKind::Misplaced, HintKind::Absent}) {
        const HintColor& hint = kind == HintKind::Exact ? kExactColor : kind == HintKind::Misplaced ? kMisplacedColor : kAbsentColor;
        platform::Color c = ToColor(hint);
        if (c.r == color.r && c.g == color.g && c.b == color.b) return kind;
    }
    return std::nullopt;
}

// A tick for the right spot, a turning arrow for the wrong spot, a cross for a digit not in the code.
inline platform::SpriteShape MarkOf(HintKind kind) {
    return kind == HintKind::Exact ? platform::SpriteShape::Check
           : kind == HintKind::Misplaced ? platform::SpriteShape::Refresh
                                         : platform::SpriteShape::Cross;
}

}  // namespace code_breaking
