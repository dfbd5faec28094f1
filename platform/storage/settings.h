#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace platform {

// The stored settings: 32-bit integers and texts under text keys, kept in one JSON file.
// Changes are written atomically (temporary file, flush, rename) by Save(); a corrupt file is set
// aside with a ".corrupt" suffix and defaults are used.
class Settings {
public:
    // Reads the file in the directory (creating the directory when it is missing).
    explicit Settings(std::filesystem::path directory);
    // Keeps values in memory only; nothing is read or written.
    Settings() = default;

    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int32_t value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);

    bool IsDirty() const { return dirty; }
    // Writes the file if anything changed since the last write; false when the write failed
    // (the values stay in memory and the next Save tries again).
    bool Save();
    const std::filesystem::path& FilePath() const { return file; }

    // The data directory: the given one, else $XDG_DATA_HOME/pastime, else ~/.local/share/pastime.
    static std::filesystem::path DefaultDirectory();

private:
    using Value = std::variant<int32_t, std::string>;
    void Load();
    void Store(const std::string& key, Value value);

    std::filesystem::path file;
    std::map<std::string, Value> values;
    bool dirty = false;
    bool persistent = false;
    bool reportedWriteFailure = false;
};

}  // namespace platform
