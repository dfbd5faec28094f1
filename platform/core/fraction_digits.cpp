/*
 * Turns a double into decimal digits with integer arithmetic alone. FractionDigits splits the
 * value into significand and exponent, finds the halfway points to its neighbours, and multiplies
 * all three by one cached power of ten, which brings their shared exponent into the range Generate
 * needs. Generate emits digits of the upper bound until the remainder fits inside the interval,
 * and Round pulls the last digit back toward the value.
 */
#include "platform/core/fraction_digits.h"

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// f * 2^e
struct Binary {
    uint64_t f;
    int e;
};

// The upper 64 bits of the product, rounded (ties up).
Binary Multiply(Binary x, Binary y) {
    const uint64_t xLow = x.f & 0xFFFFFFFFu, xHigh = x.f >> 32, yLow = y.f & 0xFFFFFFFFu, yHigh = y.f >> 32;
    const uint64_t lowLow = xLow * yLow, lowHigh = xLow * yHigh, highLow = xHigh * yLow, highHigh = xHigh * yHigh;
    // Each term is below 2^32, so the sum cannot overflow and its carry survives above bit 31.
    uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFFu) + (highLow & 0xFFFFFFFFu);
    middle += uint64_t{1} << 31;
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32), x.e + y.e + 64};
}

// Sets the top bit to keep the most precision through Multiply. The significand must not be zero,
// or the loop would not end.
Binary Normalize(Binary x) {
    while ((x.f >> 63) == 0) {
        x.f <<= 1;
        x.e--;
    }
    return x;
}

struct CachedPower {
    uint64_t f;
    int e;
    int k;
};

// The significands of 10^k rounded to 64 bits, k = -300, -292, ..., 324.
constexpr uint64_t kPowers[] = {
    0xAB70FE17C79AC6CA, 0xFF77B1FCBEBCDC4F, 0xBE5691EF416BD60C, 0x8DD01FAD907FFC3C,
    0xD3515C2831559A83, 0x9D71AC8FADA6C9B5, 0xEA9C227723EE8BCB, 0xAECC49914078536D,
    0x823C12795DB6CE57, 0xC21094364DFB5637, 0x9096EA6F3848984F, 0xD77485CB25823AC7,
    0xA086CFCD97BF97F4, 0xEF340A98172AACE5, 0xB23867FB2A35B28E, 0x84C8D4DFD2C63F3B,
    0xC5DD44271AD3CDBA, 0x936B9FCEBB25C996, 0xDBAC6C247D62A584, 0xA3AB66580D5FDAF6,
    0xF3E2F893DEC3F126, 0xB5B5ADA8AAFF80B8, 0x87625F056C7C4A8B, 0xC9BCFF6034C13053,
    0x964E858C91BA2655, 0xDFF9772470297EBD, 0xA6DFBD9FB8E5B88F, 0xF8A95FCF88747D94,
    0xB94470938FA89BCF, 0x8A08F0F8BF0F156B, 0xCDB02555653131B6, 0x993FE2C6D07B7FAC,
    0xE45C10C42A2B3B06, 0xAA242499697392D3, 0xFD87B5F28300CA0E, 0xBCE5086492111AEB,
    0x8CBCCC096F5088CC, 0xD1B71758E219652C, 0x9C40000000000000, 0xE8D4A51000000000,
    0xAD78EBC5AC620000, 0x813F3978F8940984, 0xC097CE7BC90715B3, 0x8F7E32CE7BEA5C70,
    0xD5D238A4ABE98068, 0x9F4F2726179A2245, 0xED63A231D4C4FB27, 0xB0DE65388CC8ADA8,
    0x83C7088E1AAB65DB, 0xC45D1DF942711D9A, 0x924D692CA61BE758, 0xDA01EE641A708DEA,
    0xA26DA3999AEF774A, 0xF209787BB47D6B85, 0xB454E4A179DD1877, 0x865B86925B9BC5C2,
    0xC83553C5C8965D3D, 0x952AB45CFA97A0B3, 0xDE469FBD99A05FE3, 0xA59BC234DB398C25,
    0xF6C69A72A3989F5C, 0xB7DCBF5354E9BECE, 0x88FCF317F22241E2, 0xCC20CE9BD35C78A5,
    0x98165AF37B2153DF, 0xE2A0B5DC971F303A, 0xA8D9D1535CE3B396, 0xFB9B7CD9A4A7443C,
    0xBB764C4CA7A44410, 0x8BAB8EEFB6409C1A, 0xD01FEF10A657842C, 0x9B10A4E5E9913129,
    0xE7109BFBA19C0C9D, 0xAC2820D9623BF429, 0x80444B5E7AA7CF85, 0xBF21E44003ACDD2D,
    0x8E679C2F5E44FF8F, 0xD433179D9C8CB841, 0x9E19DB92B4E31BA9,
};

// A power of ten c with -60 <= e_c + e + 64 <= -32, so the digits come from the product's upper 32 bits.
CachedPower PowerFor(int e) {
    // k is f * log10(2) rounded up; division truncates toward zero, so only a positive f needs the
    // extra one. The index then rounds up to the table's step of 8. For e = -63, f is 2, k is 1,
    // index is 38 and the power is 10^4 with exponent -50; -63 - 50 + 64 = -49 is in range.
    const int f = -60 - e - 1;
    const int k = (f * 78913) / (1 << 18) + static_cast<int>(f > 0);
    const int index = (300 + k + 7) / 8;
    const int power = -300 + 8 * index;
    // floor(power * log2(10)), exact over the table's range.
    return {kPowers[index], ((power * 1741647) >> 19) - 63, power};
}

// Moves the last digit toward the value while it stays inside the interval.
void Round(char* digits, int count, uint64_t distance, uint64_t delta, uint64_t rest, uint64_t tenK) {
    // rest is how far the digits lie below the upper bound, distance how far the value does. With
    // rest 2, distance 9, delta 20 and tenK 5, one step brings rest to 7; a second would give 12,
    // further from 9, so it stops.
    while (rest < distance && delta - rest >= tenK &&
           (rest + tenK < distance || distance - rest > rest + tenK - distance)) {
        digits[count - 1]--;
        rest += tenK;
    }
}

// Digits of a value w between low and high (all scaled alike, exponent in [-60, -32]).
int Generate(char* digits, int& exponent, Binary low, Binary w, Binary high) {
    uint64_t delta = high.f - low.f;
    uint64_t distance = high.f - w.f;
    const int shift = -high.e;
    const uint64_t one = uint64_t{1} << shift;
    auto whole = static_cast<uint32_t>(high.f >> shift);
    uint64_t part = high.f & (one - 1);
    uint32_t power = 1;
    int n = 1;
    // Stopping at ten digits keeps power * 10 within 32 bits.
    while (n < 10 && whole >= power * 10) {
        power *= 10;
        ++n;
    }
    int count = 0;
    while (n > 0) {
        digits[count++] = static_cast<char>('0' + whole / power);
        whole %= power;
        --n;
        const uint64_t rest = (uint64_t{whole} << shift) + part;
        // The digits so far, padded with n zeros, already lie in the interval, so those zeros move
        // into the exponent.
        if (rest <= delta) {
            exponent += n;
            Round(digits, count, distance, delta, rest, uint64_t{power} << shift);
            return count;
        }
        power /= 10;
    }
    int m = 0;
    for (;;) {
        // part is below 2^60 here, so ten times it fits 64 bits; delta and distance grow alike to
        // stay comparable with it.
        part *= 10;
        digits[count++] = static_cast<char>('0' + (part >> shift));
        part &= one - 1;
        ++m;
        delta *= 10;
        distance *= 10;
        if (part <= delta) break;
    }
    exponent -= m;
    Round(digits, count, distance, delta, part, one);
    return count;
}

}  // namespace

int FractionDigits(double value, char* digits, int& exponent) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    constexpr uint64_t kHidden = uint64_t{1} << 52;
    constexpr int kBias = 1075;
    const uint64_t biased = bits >> 52, fraction = bits & (kHidden - 1);
    // A biased exponent of 0 has no hidden bit and shares the scale of biased exponent 1.
    const Binary v = biased == 0 ? Binary{fraction, 1 - kBias} : Binary{fraction + kHidden, static_cast<int>(biased) - kBias};
    // The halfway points to the neighbouring doubles; the lower one is nearer at a power of two.
    const bool lowerCloser = fraction == 0 && biased > 1;
    const Binary plus = Normalize({2 * v.f + 1, v.e - 1});
    Binary minus = lowerCloser ? Binary{4 * v.f - 1, v.e - 2} : Binary{2 * v.f - 1, v.e - 1};
    // plus.e is the smaller exponent, so the shift only appends zero bits, and the bounds can then
    // be subtracted directly.
    minus = {minus.f << (minus.e - plus.e), plus.e};
    const CachedPower cached = PowerFor(plus.e);
    const Binary c{cached.f, cached.e};
    const Binary w = Multiply(Normalize(v), c);
    Binary low = Multiply(minus, c), high = Multiply(plus, c);
    // Narrowing both ends by one unit allows for the rounding in the cached power and in Multiply.
    low.f += 1;
    high.f -= 1;
    // The scaled value is the original times 10^k, so the digits start out with the opposite
    // exponent.
    exponent = -cached.k;
    return Generate(digits, exponent, low, w, high);
}

}  // namespace platform
