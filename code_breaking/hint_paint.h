#pragma once

#include "code_breaking/hints.h"
#include "platform/core/color.h"

namespace code_breaking {

// The engine colour of a hint.
inline platform::Color ToColor(const HintColor& hint) { return {hint.r, hint.g, hint.b, hint.a}; }

}  // namespace code_breaking
