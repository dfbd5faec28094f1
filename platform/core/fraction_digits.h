#pragma once

namespace platform {

// The decimal digits of a positive finite double by Grisu2 (Loitsch, "Printing Floating-Point
// Numbers Quickly and Accurately with Integers", 2010): digits that read back to the same double, the
// fewest in all but a few cases, chosen as the stored files' earlier writer chose them. Writes up to
// 17 digits (no terminator) and returns how many; the value is digits * 10^exponent.
int FractionDigits(double value, char* digits, int& exponent);

}  // namespace platform
