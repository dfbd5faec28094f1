#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The game's flags. An unknown flag or a bad value is a one-line error.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool stats = false;  // print the statistics and stop
    bool headless = false;
    std::string dataDir;
    std::optional<uint32_t> seed;
    std::optional<long> frames;
    std::string script;
    std::optional<long> monkey;  // random events to play
    std::string screenshot;
    std::string ads = "house";
    int windowWidth = 540;  // in screen points
    int windowHeight = 960;
    std::string sceneTest;  // a test scene to open instead of the menu ("3d")
};

struct ParseResult {
    CommandLine options;
    std::string error;  // empty when the flags were good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
// "pastime VERSION".
std::string VersionText();

// Writes text to standard output and flushes it; false (with "pastime: ..." on standard error) when
// it could not all be written: a full device, or a pipe whose reader has gone (SIGPIPE is ignored).
bool WriteOutput(const std::string& text);
