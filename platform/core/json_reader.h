#pragma once

#include <string_view>

#include "platform/core/json_value.h"

namespace platform {

// A strict JSON reader (RFC 8259) for the stored files. Beside the standard it takes a UTF-8 byte
// order mark at the very start and a zero byte as the end of the text. Texts must be UTF-8; a
// whole number too large for 64 bits reads as a fraction, a number too large for a double is
// refused. It does not recurse past `maxNesting` levels of lists and objects (the outermost
// counting as one): a deeper text is refused as TooDeep.
struct JsonRead {
    enum class Status { Ok, TooDeep, Corrupt };
    Status status = Status::Corrupt;
    JsonValue value;
};

JsonRead ReadJson(std::string_view text, int maxNesting);

}  // namespace platform
