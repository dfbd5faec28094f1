#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/settings.h"

// Where the player's statistics are kept: a file of their own beside the settings, under the same
// rules (written whole to a temporary file and renamed, so a kill keeps the old or the new record; a
// corrupt file set aside with one log line). Nothing a rule reads lives here.
class StatsFile {
public:
    static constexpr const char* kFileName = "statistics.json";

    // Memory only: a run without a data folder, and tests.
    StatsFile() = default;
    explicit StatsFile(const std::filesystem::path& directory);

    int32_t GetInt(const std::string& key) const { return file.GetInt(key, 0); }
    std::string GetString(const std::string& key) const { return file.GetString(key, ""); }
    void SetInt(const std::string& key, int32_t value) { file.SetInt(key, value); }
    void SetString(const std::string& key, const std::string& value) { file.SetString(key, value); }
    // Writes what changed; a record is kept at once, not at the end of the frame.
    bool Save() { return file.Save(); }

private:
    platform::Settings file;
};
