#include "platform/render/font_metrics.h"

#include <cstdint>
#include <cstring>

namespace platform {

namespace {
struct Reader {
    const std::vector<char>& bytes;
    bool Has(size_t at, size_t size) const { return at <= bytes.size() && size <= bytes.size() - at; }
    uint32_t U(size_t at, int size) const {
        uint32_t v = 0;
        for (int i = 0; i < size; ++i) v = v << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
        return v;
    }
    int S16(size_t at) const { return static_cast<int16_t>(U(at, 2)); }
    // Where the named table starts, with at least `size` bytes of it there; 0 when it is missing.
    size_t Table(const char* tag, size_t size) const {
        if (!Has(0, 12)) return 0;
        const size_t count = U(4, 2);
        for (size_t i = 0; i < count && Has(12 + i * 16, 16); ++i) {
            const size_t entry = 12 + i * 16;
            if (std::memcmp(bytes.data() + entry, tag, 4) != 0) continue;
            const size_t at = U(entry + 8, 4);
            return Has(at, size) && at > 0 ? at : 0;
        }
        return 0;
    }
};

// 16.16 fixed point as the font library does it: products and quotients rounded to nearest.
int64_t DivFix(int64_t a, int64_t b) { return ((a << 16) + b / 2) / b; }
int64_t MulFix(int64_t a, int64_t b) {
    const int64_t magnitude = ((a < 0 ? -a : a) * (b < 0 ? -b : b) + 0x8000) >> 16;
    return (a < 0) != (b < 0) ? -magnitude : magnitude;
}
// 26.6 pixels rounded up to whole pixels (towards positive, for negative values too).
int Ceil(int64_t v) { return static_cast<int>(((v + 63) & ~int64_t{63}) / 64); }
}  // namespace

std::optional<FontMetrics> ReadFontMetrics(const std::vector<char>& font, int pixelSize) {
    const Reader r{font};
    const size_t head = r.Table("head", 54);
    const size_t hhea = r.Table("hhea", 36);
    if (!head || !hhea || pixelSize <= 0) return std::nullopt;
    const int unitsPerEm = static_cast<int>(r.U(head + 18, 2));
    if (unitsPerEm < 16) return std::nullopt;
    int ascender = r.S16(hhea + 4), descender = r.S16(hhea + 6), lineGap = r.S16(hhea + 8);
    // The OS/2 table's typographic metrics take over where the font asks for them, or where hhea has none.
    if (const size_t os2 = r.Table("OS/2", 78)) {
        const bool useTypo = (r.U(os2 + 62, 2) & 128) != 0;
        if (useTypo || (ascender == 0 && descender == 0)) {
            ascender = r.S16(os2 + 68);
            descender = r.S16(os2 + 70);
            lineGap = r.S16(os2 + 72);
        }
    }
    const int64_t scale = DivFix(int64_t{pixelSize} * 64, unitsPerEm);
    FontMetrics m;
    m.ascent = Ceil(MulFix(ascender, scale));
    m.descent = Ceil(MulFix(descender, scale));
    m.height = Ceil(MulFix(ascender - descender, scale));
    m.lineSkip = Ceil(MulFix(ascender - descender + lineGap, scale));
    return m;
}

}  // namespace platform
