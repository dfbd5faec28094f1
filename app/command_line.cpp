#include "app/command_line.h"

#include <charconv>

namespace {
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}
}  // namespace

#ifndef PASTIME_VERSION
#define PASTIME_VERSION "unknown"
#endif

std::string VersionText() { return std::string("pastime ") + PASTIME_VERSION + "\n"; }

std::string UsageText() {
    return "Usage: pastime [flags]\n"
           "  --help               show this list\n"
           "  --version            print the version\n"
           "  --headless           no window: offscreen video and dummy audio\n"
           "  --data-dir DIR       where settings live (default $XDG_DATA_HOME/pastime or ~/.local/share/pastime)\n"
           "  --seed N             fix the random source\n"
           "  --frames N           stop after N frames\n"
           "  --script FILE        play an input script; exit 0 when every expectation holds, else 1\n"
           "  --monkey N           play N random events over every scene; one summary line, exit 0 unless one failed\n"
           "  --screenshot FILE    write the last drawn frame as PNG\n"
           "  --ads=house|none|fail-load   advertisements: house ads (default), none, or every load failing\n"
           "  --scene-test 3d      open the 3D test scene (arrow keys roll the ball, space makes it hop)\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    CommandLine& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                result.error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return result;
        } else if (arg == "--seed") {
            if (!value(text)) return result;
            uint32_t seed = 0;
            if (!ParseNumber(text, seed)) return result.error = "--seed takes a whole number from 0 to 4294967295, not '" + text + "'", result;
            o.seed = seed;
        } else if (arg == "--frames") {
            if (!value(text)) return result;
            long frames = 0;
            if (!ParseNumber(text, frames) || frames <= 0) return result.error = "--frames takes a positive whole number, not '" + text + "'", result;
            o.frames = frames;
        } else if (arg == "--script") {
            if (!value(o.script)) return result;
        } else if (arg == "--monkey") {
            if (!value(text)) return result;
            long events = 0;
            if (!ParseNumber(text, events) || events <= 0) return result.error = "--monkey takes a positive whole number, not '" + text + "'", result;
            o.monkey = events;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return result;
        } else if (arg == "--scene-test") {
            if (!value(o.sceneTest)) return result;
            if (o.sceneTest != "3d") return result.error = "--scene-test takes 3d, not '" + o.sceneTest + "'", result;
        } else if (arg.rfind("--ads=", 0) == 0) {
            o.ads = arg.substr(6);
            if (o.ads != "house" && o.ads != "none" && o.ads != "fail-load")
                return result.error = "--ads takes house, none or fail-load, not '" + o.ads + "'", result;
        } else {
            result.error = "unknown flag '" + arg + "' (see --help)";
            return result;
        }
    }
    if (o.monkey && !o.script.empty()) result.error = "--monkey and --script cannot run together";
    return result;
}
