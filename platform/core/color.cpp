/*
 * Converts colours between floats, bytes, HSV and hexadecimal text, and picks text colours that
 * stand out from a background. The picking rests on Luminance and ContrastRatio, with translucent
 * colours first mixed over what lies beneath them.
 */
#include "platform/core/color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {
// Clamping first keeps out-of-range channels from wrapping in the cast; 0.5 gives 127.5, which
// rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::FromHSV(float h, float s, float v) {
    // Wraps the hue into one turn: -0.25 becomes 0.75.
    h = h - std::floor(h);
    float c = v * s;
    float hp = h * 6.0f;
    float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    // Each sixth of the turn has one full, one partial and one empty channel. Hue 1/12 gives hp
    // 0.5 and x = c / 2, hence orange. The remainder covers a tiny negative hue that rounds up to
    // exactly 1.
    switch (static_cast<int>(hp) % 6) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    float m = v - c;
    return {r + m, g + m, b + m, 1.0f};
}

uint8_t Color::R8() const { return ToByte(r); }
uint8_t Color::G8() const { return ToByte(g); }
uint8_t Color::B8() const { return ToByte(b); }
uint8_t Color::A8() const { return ToByte(a); }

Color Color::Lerp(const Color& to, float t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    // Both lengths are odd, so the digits after the # always come in pairs and text[i + 1] stays
    // in range.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        int hi = HexDigit(text[i]);
        int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[k] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string ToHtmlStringRGB(const Color& color) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", color.R8(), color.G8(), color.B8());
    return buffer;
}

}  // namespace platform

namespace platform {

float Luminance(const Color& color) {
    auto linear = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float ContrastRatio(const Color& a, const Color& b) {
    float la = Luminance(a), lb = Luminance(b);
    // The added 0.05 keeps the divisor above zero; white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color ReadableOn(const Color& text, const Color& background, float ratio) {
    auto reads = [&](const Color& c) { return ContrastRatio(Over(c, background), background) >= ratio; };
    if (reads(text)) return text;
    // A faded text keeps its colour and its fading as far as the ratio allows.
    for (int step = 1; step <= 50 && text.a < 1.0f; ++step) {
        // Step 50 reaches full opacity, so the unshaded colour is tried opaque before any shading.
        Color denser = text.WithAlpha(text.a + (1.0f - text.a) * static_cast<float>(step) / 50.0f);
        if (reads(denser)) return denser;
    }
    const Color opaque = text.WithAlpha(1);
    // At luminance 0.18 black gives 0.23 / 0.05 = 4.6 and white 1.05 / 0.23 = 4.57, so the chosen
    // end reaches the default ratio on either side.
    const Color towards = Luminance(background) > 0.18f ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1);
    // Small steps towards black or white keep as much of the hue as the ratio allows.
    for (int step = 1; step <= 40; ++step) {
        Color shade = opaque.Lerp(towards, static_cast<float>(step) / 40.0f);
        if (reads(shade)) return shade;
    }
    // Returned even if a higher requested ratio is out of reach.
    return towards;
}

Color LabelColorOn(const Color& fill, const Color& dark, const Color& below, float ratio) {
    const Color white(1, 1, 1, 1);
    return ContrastRatio(white, Over(fill, below)) >= ratio ? white : dark;
}

}  // namespace platform
