#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A colour as four floats 0..1; converts to and from four 8-bit channels.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color FromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    // 0xRRGGBB with an optional alpha 0..1; constant, so palettes need no start-up order.
    static constexpr Color FromHex(uint32_t rgb, float alpha = 1.0f) {
        Color c = FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
        c.a = alpha;
        return c;
    }
    // Saturation and value 0..1, hue 0..1 (wraps); the standard HSV to RGB formula.
    static Color FromHSV(float h, float s, float v);

    uint8_t R8() const;
    uint8_t G8() const;
    uint8_t B8() const;
    uint8_t A8() const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color Lerp(const Color& to, float t) const;
    bool operator==(const Color&) const = default;
};

// What shows where a colour is drawn over an opaque one: the two mixed by the upper one's alpha.
constexpr Color Over(const Color& top, const Color& below) {
    return {below.r + (top.r - below.r) * top.a, below.g + (top.g - below.g) * top.a,
            below.b + (top.b - below.b) * top.a, 1.0f};
}

// Relative luminance of the opaque colour (sRGB), and the contrast ratio of two colours, 1 to 21.
float Luminance(const Color& color);
float ContrastRatio(const Color& a, const Color& b);
// The colour itself when it reads on the opaque background at the given ratio, a translucent text
// counted as it shows over it. Otherwise a faded text first gains opacity up to what the ratio needs;
// failing that, the nearest darker (on a light background) or lighter shade of it, opaque, that does.
Color ReadableOn(const Color& text, const Color& background, float ratio = 4.5f);
// The colour of a label or icon on a filled shape: white where white reaches the ratio on the fill,
// otherwise `dark`. A translucent fill counts as it shows over `below`.
Color LabelColorOn(const Color& fill, const Color& dark, const Color& below, float ratio = 4.5f);

// "#RRGGBB" or "#RRGGBBAA"; anything else is none.
std::optional<Color> ParseHtmlColor(std::string_view text);
// Six upper-case hexadecimal digits, no "#".
std::string ToHtmlStringRGB(const Color& color);

}  // namespace platform
