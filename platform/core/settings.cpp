#include "platform/core/settings.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/file_sync.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// Writes all bytes and forces them to the disk, so a crash before the rename leaves the old file whole.
bool WriteDurably(const fs::path& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}
}  // namespace

namespace {
// Reads the whole file; false (with the reason) when it cannot be read, which is not corruption.
bool ReadWhole(const fs::path& path, std::string& text, std::string& reason) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        reason = "it is not a regular file";
        return false;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            reason = std::strerror(errno);
            ::close(fd);
            return false;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

const char* KindOf(const nlohmann::json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "a list";
    if (value.is_number_float()) return "a fractional number";
    if (value.is_number()) return "a whole number outside 32 bits";
    if (value.is_boolean()) return "true or false";
    return "null";
}

fs::path TemporaryOf(const fs::path& file) {
    fs::path temporary = file;
    temporary += ".tmp";
    return temporary;
}
}  // namespace

Settings::Settings(fs::path directory, const std::string& fileName) : file(directory / fileName), persistent(true) {
    std::error_code error;
    fs::create_directories(directory, error);
    std::string reason = error ? error.message() : "";
    if (!error && !fs::is_directory(directory, error)) reason = "it is not a directory";
    // A directory we may read but not write still gives this run the stored values.
    bool readable = reason.empty();
    if (readable && ::access(directory.c_str(), W_OK | X_OK) != 0) reason = std::strerror(errno);
    if (!reason.empty()) {
        Log::Write("Settings will not be saved this run: cannot use the data directory " + directory.string() + " (" +
                   reason + ")");
        persistent = false;
    } else {
        // A save killed before its rename leaves its temporary file behind; the real file is whole.
        fs::remove(TemporaryOf(file), error);
    }
    if (readable) Load();
}

void Settings::Load() {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error)) && !fs::exists(file, error)) return;
    std::string text, reason;
    if (!ReadWhole(file, text, reason)) {
        Log::Write("Cannot read the settings file " + file.string() + " (" + reason + "); using defaults" +
                   (persistent ? ", and settings will not be saved this run" : ""));
        persistent = false;
        return;
    }
    // Containers past the limit are dropped as they are read (the parser itself does not recurse).
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t bound = [&tooDeep](int depth, nlohmann::json::parse_event_t event,
                                                                nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= kMaxNesting) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json document = nlohmann::json::parse(text, bound, false);
    if (tooDeep) {
        SetAside("it nests lists or objects more than " + std::to_string(kMaxNesting) + " deep");
        return;
    }
    if (document.is_discarded() || !document.is_object()) {
        SetAside("");
        return;
    }
    for (auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
            continue;
        }
        if (value.is_number_unsigned() && value.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}) {
            values[key] = static_cast<int32_t>(value.get<uint64_t>());
            continue;
        }
        if (value.is_number_integer() && !value.is_number_unsigned()) {
            auto n = value.get<int64_t>();
            if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max()) {
                values[key] = static_cast<int32_t>(n);
                continue;
            }
        }
        // Not ours, or from a later version: it stays in the file as it is.
        foreign[key] = value.dump();
        Log::Write("Settings key \"" + key + "\" holds " + KindOf(value) + ", which is not used; keeping it in the file");
    }
}

void Settings::SetAside(const std::string& why) {
    std::error_code error;
    fs::path aside;
    for (int n = 0; n < kMaxSetAside; ++n) {
        fs::path candidate = file;
        candidate += n == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
        if (!fs::exists(fs::symlink_status(candidate, error))) {
            aside = candidate;
            break;
        }
    }
    const std::string unreadable = "Settings file " + file.string() + " is unreadable" + (why.empty() ? "" : " (" + why + ")");
    std::string reason = aside.empty() ? std::to_string(kMaxSetAside) + " earlier ones are there" : "";
    if (!aside.empty()) {
        fs::rename(file, aside, error);
        if (error) reason = error.message();
    }
    if (!reason.empty()) {
        Log::Write(unreadable + " and could not be moved aside (" + reason +
                   "); using defaults" + (persistent ? ", and settings will not be saved this run" : ""));
        persistent = false;
        return;
    }
    Log::Write(unreadable + "; moved it to " + aside.string() + " and using defaults");
}

int32_t Settings::GetInt(const std::string& key, int32_t defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return defaultValue;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

void Settings::Store(const std::string& key, Value value) {
    if (foreign.erase(key) > 0) dirty = true;
    auto it = values.find(key);
    if (it != values.end() && it->second == value) return;  // unchanged: nothing to write
    values[key] = std::move(value);
    dirty = true;
    changedSinceFailure = true;
}

void Settings::SetInt(const std::string& key, int32_t value) { Store(key, value); }

void Settings::SetString(const std::string& key, const std::string& value) { Store(key, value); }

bool Settings::HasKey(const std::string& key) const { return values.count(key) > 0; }

void Settings::DeleteKey(const std::string& key) {
    if (values.erase(key) + foreign.erase(key) > 0) dirty = changedSinceFailure = true;
}

bool Settings::SaveWhenDue(double nowSeconds) {
    if (!dirty) return true;
    if (reportedWriteFailure && !changedSinceFailure && nowSeconds < retryAt) return false;
    changedSinceFailure = false;
    if (Save()) return true;
    retryAt = nowSeconds + kRetrySeconds;
    return false;
}

bool Settings::Save() {
    if (!dirty) return true;
    if (!persistent) {
        dirty = false;
        return true;
    }
    nlohmann::json document = nlohmann::json::object();
    for (auto& entry : foreign) document[entry.first] = nlohmann::json::parse(entry.second);
    for (auto& entry : values) std::visit([&](auto& v) { document[entry.first] = v; }, entry.second);
    fs::path temporary = TemporaryOf(file);
    std::error_code error;
    // A text that is not UTF-8 is written with replacement characters rather than failing the save.
    bool ok = WriteDurably(temporary, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    if (ok) {
        fs::rename(temporary, file, error);
        ok = !error;
    }
    // The rename lives in the folder: synced too, the new file survives a power cut.
    if (ok) SyncFolder(file.parent_path());
    if (!ok) {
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

fs::path Settings::DefaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "pastime";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/pastime";
    return fs::current_path() / "pastime-data";
}

}  // namespace platform
