#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace platform {

// The stored settings: 32-bit integers and texts under text keys, kept in one JSON file.
// Changes are written atomically (temporary file, flush, rename) by Save(); a corrupt file is set
// aside with a ".corrupt" suffix (".corrupt.1", ".corrupt.2"... when earlier ones are there) and
// defaults are used; so is a file nesting lists or objects deeper than kMaxNesting. Values of other
// kinds are left in the file as they are. When the file cannot be read, the directory cannot be used,
// or a corrupt file cannot be set aside, the run goes on with defaults and saves nothing.
class Settings {
public:
    // The deepest nesting of lists and objects a file may hold, the file's own object counting as one:
    // values are copied back recursively on save, so a deeper file is treated as corrupt.
    static constexpr int kMaxNesting = 32;
    // How many set-aside copies may pile up (".corrupt" and ".corrupt.1" to ".corrupt.999").
    static constexpr int kMaxSetAside = 1000;

    // Reads the file in the directory (creating the directory when it is missing); another file name
    // keeps a record of its own beside the settings under the same rules.
    explicit Settings(std::filesystem::path directory, const std::string& fileName = "settings.json");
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
    // The per-frame save: as Save(), but once a write has failed (a full disk) it is tried again only
    // after the next change or kRetrySeconds later, not every frame. `nowSeconds` is any steady clock.
    bool SaveWhenDue(double nowSeconds);
    static constexpr double kRetrySeconds = 5;
    const std::filesystem::path& FilePath() const { return file; }

    // The data directory: the given one, else $XDG_DATA_HOME/pastime, else ~/.local/share/pastime.
    static std::filesystem::path DefaultDirectory();

private:
    using Value = std::variant<int32_t, std::string>;
    void Load();
    void SetAside(const std::string& why);
    void Store(const std::string& key, Value value);

    std::filesystem::path file;
    std::map<std::string, Value> values;
    std::map<std::string, std::string> foreign;  // entries of kinds we do not use, as JSON text
    bool dirty = false;
    bool persistent = false;
    bool reportedWriteFailure = false;  // the last write failed
    bool changedSinceFailure = false;
    double retryAt = 0;
};

}  // namespace platform
