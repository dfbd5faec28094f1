#pragma once

#include <string>

#include "platform/core/json_value.h"

namespace platform {

// The JSON text of a value: compact, or indented by two spaces a level with each member and item on
// a line of its own (empty lists and objects stay "[]" and "{}"). Texts are written as UTF-8 with
// only quotes, backslashes and control characters escaped; bytes that are not UTF-8 are written as
// U+FFFD, one for each run that breaks off. Fractions take the digits FractionDigits picks, always with a
// point or an exponent (plain from 0.0001 to below 10^15); a fraction that is not finite is written null.
std::string JsonText(const JsonValue& value, bool indented);

}  // namespace platform
