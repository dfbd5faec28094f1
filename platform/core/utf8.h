#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// The UTF-8 sequence (RFC 3629: no overlong forms, no surrogates, nothing past U+10FFFF) that starts at
// `at`: how many of its bytes are there and fit, and whether they make the whole sequence. A byte that
// cannot start one counts as one byte that does not.
struct Utf8Run {
    size_t length = 1;
    bool whole = false;
};

inline Utf8Run Utf8At(std::string_view text, size_t at) {
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    if (lead < 0x80) return {1, true};
    size_t more = 0;
    unsigned low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) more = 1;
    else if (lead == 0xE0) more = 2, low = 0xA0;
    else if (lead >= 0xE1 && lead <= 0xEF) more = 2, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead == 0xF0) more = 3, low = 0x90;
    else if (lead >= 0xF1 && lead <= 0xF3) more = 3;
    else if (lead == 0xF4) more = 3, high = 0x8F;
    else return {};
    size_t k = 1;
    for (; k <= more && at + k < text.size(); ++k) {
        const unsigned next = byte(at + k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) break;
    }
    return {k, k == more + 1};
}

}  // namespace platform
