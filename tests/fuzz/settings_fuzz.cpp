// The settings loader on any file: a file set aside as corrupt (or nesting deeper than the loader allows)
// keeps the very bytes it had; a file that loads saves and loads again to the same values, and what it
// held of other kinds stays as it was. The files were read and written with nlohmann-json before our
// own reader and writer: both must take and refuse the same texts and write the same bytes, so
// stored files read as they always have and two versions' saves do not rewrite each other's.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/json_reader.h"
#include "platform/core/json_writer.h"
#include "platform/core/log.h"
#include "platform/core/settings.h"
#include "tests/fuzz/fuzz_check.h"

namespace fs = std::filesystem;
using platform::Settings;

namespace {
fs::path Directory() {
    // Memory-backed where there is one: every save flushes to the disk.
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("pastime-fuzz-settings-" + std::to_string(::getpid()));
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The deepest nesting of lists and objects in a JSON text, strings skipped; the JSON reader takes a
// zero byte for the end of the text.
int Nesting(const std::string& text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

std::string LibraryText(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Our reader and writer on the input as a JSON text and as the bytes of one string value.
void CheckAgainstLibrary(const std::string& input, bool tooDeep) {
    const platform::JsonRead ours = platform::ReadJson(input, Settings::kMaxNesting);
    // The reader stops at the first fault, so a text both corrupt and too deep may read as either.
    FUZZ_CHECK(ours.status != platform::JsonRead::Status::TooDeep || tooDeep, "only a text too deep is refused as such");
    if (!tooDeep) {
        const nlohmann::json theirs = nlohmann::json::parse(input, nullptr, false);
        FUZZ_CHECK((ours.status == platform::JsonRead::Status::Ok) == !theirs.is_discarded(), "the same texts are taken");
        if (!theirs.is_discarded()) {
            FUZZ_CHECK(platform::JsonText(ours.value, false) == LibraryText(theirs, -1), "the same compact text");
            FUZZ_CHECK(platform::JsonText(ours.value, true) == LibraryText(theirs, 2), "the same indented text");
        }
    }
    FUZZ_CHECK(platform::JsonText(platform::JsonValue(input), false) == LibraryText(nlohmann::json(input), -1),
               "a text that is not UTF-8 is written with the same replacements");
}

bool SameValue(const Settings& a, const Settings& b, const std::string& key) {
    return a.HasKey(key) == b.HasKey(key) && a.GetInt(key, 1) == b.GetInt(key, 1) && a.GetInt(key, 2) == b.GetInt(key, 2) &&
           a.GetString(key, "\x01") == b.GetString(key, "\x01");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path dir = Directory();
    static bool quiet = (platform::Log::SetSink([](const std::string&) {}), true);
    (void)quiet;
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::ofstream(dir / "settings.json", std::ios::binary) << input;

    // Deeper files are refused before they are parsed into a tree, here as in the loader.
    const bool tooDeep = Nesting(input) > Settings::kMaxNesting;
    CheckAgainstLibrary(input, tooDeep);
    const nlohmann::json document = tooDeep ? nlohmann::json() : nlohmann::json::parse(input, nullptr, false);
    Settings first(dir);
    const bool setAside = fs::exists(dir / "settings.json.corrupt");
    if (tooDeep || document.is_discarded() || !document.is_object()) {
        FUZZ_CHECK(setAside, "a corrupt file is set aside");
        FUZZ_CHECK(Read(dir / "settings.json.corrupt") == input, "the set-aside file equals its input");
        return 0;
    }
    FUZZ_CHECK(!setAside, "a good file stays in place");

    const std::string touched = "\x01touched";  // a key the input's own keys cannot shadow below
    first.SetInt(touched, 7);
    FUZZ_CHECK(first.Save(), "the save succeeds");
    Settings second(dir);
    FUZZ_CHECK(second.GetInt(touched) == 7, "the new value is saved");
    const nlohmann::json saved = nlohmann::json::parse(Read(dir / "settings.json"), nullptr, false);
    FUZZ_CHECK(saved.is_object(), "the saved file is a JSON object");
    for (auto& [key, value] : document.items()) {
        if (key == touched) continue;
        FUZZ_CHECK(SameValue(first, second, key), "saving and loading again gives the same values");
        if (!first.HasKey(key))
            FUZZ_CHECK(saved.contains(key) && saved[key].dump() == value.dump(), "a value of another kind stays as it was");
    }
    nlohmann::json expected = document;
    expected[touched] = 7;
    FUZZ_CHECK(Read(dir / "settings.json") == LibraryText(expected, 2) + "\n", "the file is written as before");
    return 0;
}
