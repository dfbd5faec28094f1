#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The platform log: one plain line per message, no levels.
class Log {
public:
    static void Write(std::string_view line);
    // Tests capture lines; an empty sink restores standard error.
    static void SetSink(std::function<void(const std::string&)> sink);
};

}  // namespace platform
