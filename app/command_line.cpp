/*
 * Turns the program's arguments into checked options or one error text, and supplies the usage and
 * version texts along with a writer that reports failed output. ParseCommandLine walks the
 * arguments once, left to right, and returns at the first one it refuses, so the options are then
 * incomplete and may already hold the refused text. Look at the error before using them. Parsing
 * prints nothing and keeps no state between calls.
 */
#include "app/command_line.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <set>

namespace {
// Succeeds only when the whole text is one number that fits T. "12x" fails because parsing stops
// at the x, and an empty text, a leading space or a plus sign fails too. An unsigned T also
// refuses a minus sign.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}
}  // namespace

#ifndef PASTIME_VERSION
// Used when the build defines no version of its own; a replacement must be a quoted string, since
// VersionText appends it to a std::string.
#define PASTIME_VERSION "unknown"
#endif

std::string VersionText() { return std::string("pastime ") + PASTIME_VERSION + "\n"; }

bool WriteOutput(const std::string& text) {
    // Cleared so that the message below cannot name an error left over from an earlier call.
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // fwrite may only have filled the buffer, so a full device can first show up at the flush. The
    // flush stands first in the condition so that it runs even after a short write.
    if (std::fflush(stdout) == 0 && written && !std::ferror(stdout)) return true;
    std::fprintf(stderr, "pastime: cannot write the output: %s\n", errno ? std::strerror(errno) : "write failed");
    return false;
}

// Written by hand: a new flag, default or limit has to be changed here as well as in the parser
// and CommandLine.
std::string UsageText() {
    return "Usage: pastime [flags]\n"
           "  --help               show this list\n"
           "  --version            print the version\n"
           "  --stats              print the player's statistics (of --data-dir) as JSON\n"
           "  --headless           no window: offscreen video and dummy audio\n"
           "  --data-dir DIR       where settings live (default $XDG_DATA_HOME/pastime or ~/.local/share/pastime)\n"
           "  --seed N             fix the random source\n"
           "  --frames N           stop after N frames\n"
           "  --script FILE        play an input script; exit 0 when every expectation holds, else 1\n"
           "  --monkey N           play N random events over every scene; one summary line, exit 0 unless one failed\n"
           "  --screenshot FILE    write the last drawn frame as PNG\n"
           "  --window WxH         window size in points (default 540x960), e.g. 450x975 or 1280x720\n"
           "  --ads house|none|fail-load   advertisements: house ads (default), none, or every load failing\n"
           "                       (also --ads=VALUE)\n"
           "  --scene-test 3d      open the 3D test scene (arrow keys roll the ball, space makes it hop)\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    CommandLine& o = result.options;
    // A flag given twice is refused rather than one of its values quietly winning: a run, and what a
    // scripted run proves, should never hang on the order of its flags.
    std::set<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Both spellings of a flag reduce to one name, "--ads=none" to "--ads" and "-h" to
        // "--help", so a mixed pair still counts as a repeat.
        const std::string name = arg == "-h" ? "--help" : arg.substr(0, arg.find('='));
        if (name.rfind("--", 0) == 0 && !given.insert(name).second)
            return result.error = name + " is given more than once", result;
        // Takes the next argument as the value and moves i onto it, so the loop does not read it
        // as a flag. Whatever stands there is taken, even text that starts with dashes; only a
        // missing or empty one is an error.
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
        } else if (arg == "--stats") {
            o.stats = true;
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
        } else if (arg == "--window") {
            if (!value(text)) return result;
            size_t x = text.find('x');
            int w = 0, h = 0;
            // "450x975" splits at the first x into 450 and 975. In "450x975x2" the height text is
            // "975x2", which ParseNumber refuses. Both numbers stay in locals until they pass, so
            // a bad size leaves the default in place.
            if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h) ||
                w < 64 || h < 64 || w > 8192 || h > 8192)
                return result.error = "--window takes WIDTHxHEIGHT, each from 64 to 8192, not '" + text + "'", result;
            o.windowWidth = w;
            o.windowHeight = h;
        } else if (arg == "--scene-test") {
            if (!value(o.sceneTest)) return result;
            if (o.sceneTest != "3d") return result.error = "--scene-test takes 3d, not '" + o.sceneTest + "'", result;
        } else if (arg == "--ads" || arg.rfind("--ads=", 0) == 0) {
            if (arg == "--ads") {
                if (!value(o.ads)) return result;
            } else {
                o.ads = arg.substr(6);
            }
            // Checked after both spellings have met, so "--ads=" with nothing behind it is refused
            // here as well.
            if (o.ads != "house" && o.ads != "none" && o.ads != "fail-load")
                return result.error = "--ads takes house, none or fail-load, not '" + o.ads + "'", result;
        } else {
            result.error = "unknown flag '" + arg + "' (see --help)";
            return result;
        }
    }
    // Waits until the loop is done because the two flags may come in either order.
    if (o.monkey && !o.script.empty()) result.error = "--monkey and --script cannot run together";
    return result;
}
