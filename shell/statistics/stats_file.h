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
    // How a key merges with another copy's record of the same folder (or another tab's).
    void SetMergeRule(const std::string& key, platform::Settings::MergeRule rule, size_t keep = 0) {
        file.SetMergeRule(key, rule, keep);
    }
    std::string MergeTexts(const std::string& base, const std::string& ours, const std::string& theirs) const {
        return file.MergeTexts(base, ours, theirs);
    }

private:
    platform::Settings file;
};
