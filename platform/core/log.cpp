/*
 * Sends each line to the installed sink, or to standard error when there is none, flushing at
 * once.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace platform {

namespace {
std::function<void(const std::string&)>& Sink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}
}  // namespace

void Log::Write(std::string_view line) {
    if (Sink()) {
        Sink()(std::string(line));
        return;
    }
    // The view need not end in a null character, so its length is passed.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stderr);
}

void Log::SetSink(std::function<void(const std::string&)> sink) { Sink() = std::move(sink); }

}  // namespace platform
