// The paint-maze level parser on any text: a level that loads is enclosed, and formats to a text that
// loads back to the same level.
#include <cstdint>
#include <string>

#include "paint_maze/level.h"
#include "paint_maze/solver.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto level = PM::ParseLevel(text, &error);
    if (!level) {
        FUZZ_CHECK(!error.empty() && error.find('\n') == std::string::npos, "a rejected level gives a one-line reason");
        return 0;
    }
    FUZZ_CHECK(PM::IsEnclosed(*level), "a level that loads is enclosed");
    auto again = PM::ParseLevel(PM::FormatLevel(*level), &error);
    FUZZ_CHECK(again && again->rows == level->rows && again->start == level->start && again->comment == level->comment,
               "a formatted level loads back to itself");
    return 0;
}
