/*
 * Holds 32-bit integers and strings in a map that is filled from one JSON file on construction and
 * written back only by Save. Setters and deletions just mark the map dirty, so changes since the
 * last successful Save live in memory alone. Save writes a temporary file beside the real one and
 * renames it into place, and a failed attempt leaves the map dirty for the next call.
 */
#include "platform/storage/settings.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/file_sync.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// Writes all bytes and forces them to the disk, so a crash before the rename leaves the old file whole.
bool WriteDurably(const fs::path& path, const std::string& text) {
    // Truncating discards whatever an interrupted earlier attempt left in the temporary file.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t written = 0;
    while (written < text.size()) {
        // A write may take fewer bytes than offered. If 600 of 1000 go out, the next turn starts
        // at 600 with 400 left.
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        // Zero counts as failure too, or the loop could turn forever without progress.
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    // The close comes first in the expression, so the descriptor is released even when the sync
    // failed.
    return ::close(fd) == 0 && ok;
}
}  // namespace

Settings::Settings(fs::path directory) : file(directory / "settings.json"), persistent(true) {
    std::error_code error;
    fs::create_directories(directory, error);
    // Not fatal: the settings still work in memory, and Save reports its own failure later.
    if (error) Log::Write("Cannot create the data directory " + directory.string() + ": " + error.message());
    Load();
}

void Settings::Load() {
    std::error_code error;
    // No file is the normal first start and leaves the map empty, so getters return their
    // defaults.
    if (!fs::exists(file, error)) return;
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    bool good = static_cast<bool>(in) || in.eof();
    // The last argument turns exceptions off; bad text, or an empty file, gives a discarded value
    // that is tested below.
    nlohmann::json document = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (!good || document.is_discarded() || !document.is_object()) {
        fs::path aside = file;
        aside += ".corrupt";
        // Moving the file keeps its contents from being overwritten by the next Save.
        fs::rename(file, aside, error);
        Log::Write("Settings file " + file.string() + " is unreadable; moved it to " + aside.string() +
                   " and using defaults");
        return;
    }
    for (auto& [key, value] : document.items()) {
        if (value.is_number_integer()) {
            auto n = value.get<int64_t>();
            // A number beyond 32 bits, such as 3000000000, is left out rather than wrapped, so its
            // key reads as the default.
            if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
                values[key] = static_cast<int32_t>(n);
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        }
        // Values of other kinds were never written by us: they are left out.
    }
}

int32_t Settings::GetInt(const std::string& key, int32_t defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    // A key that holds a string also gives the default; nothing is converted between the two
    // kinds.
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return defaultValue;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

// A key stored for the first time marks the map dirty even if its value equals the default a
// getter would give.
void Settings::Store(const std::string& key, Value value) {
    auto it = values.find(key);
    if (it != values.end() && it->second == value) return;  // unchanged: nothing to write
    values[key] = std::move(value);
    dirty = true;
}

void Settings::SetInt(const std::string& key, int32_t value) { Store(key, value); }

void Settings::SetString(const std::string& key, const std::string& value) { Store(key, value); }

bool Settings::HasKey(const std::string& key) const { return values.count(key) > 0; }

void Settings::DeleteKey(const std::string& key) {
    if (values.erase(key) > 0) dirty = true;
}

bool Settings::Save() {
    if (!dirty) return true;
    if (!persistent) {
        // With no file behind it, there is nothing to write and the call counts as a success.
        dirty = false;
        return true;
    }
    nlohmann::json document = nlohmann::json::object();
    // Each value is written as its own JSON kind, so Load gets integers back as integers and
    // strings as strings.
    for (auto& entry : values) std::visit([&](auto& v) { document[entry.first] = v; }, entry.second);
    fs::path temporary = file;
    temporary += ".tmp";
    std::error_code error;
    bool ok = WriteDurably(temporary, document.dump(2) + "\n");
    if (ok) {
        // The temporary file is in the same directory, so the rename replaces the old settings in
        // one step.
        fs::rename(temporary, file, error);
        ok = !error;
    }
    if (!ok) {
        // Logged once per run of failures, so repeated calls do not fill the log; a success allows
        // the message again.
        if (!reportedWriteFailure) Log::Write("Cannot write the settings file " + file.string() + "; will retry");
        reportedWriteFailure = true;
        fs::remove(temporary, error);
        return false;
    }
    reportedWriteFailure = false;
    dirty = false;
    PersistWrittenFiles();
    return true;
}

// A variable that is set but empty counts as unset. With only HOME=/home/user the result is
// /home/user/.local/share/pastime, and with neither it lies under the working directory.
fs::path Settings::DefaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "pastime";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/pastime";
    return fs::current_path() / "pastime-data";
}

}  // namespace platform
