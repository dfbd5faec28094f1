#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "platform/core/stored_file.h"

namespace platform {

// The stored settings: 32-bit integers and texts under text keys, kept in one JSON file (a
// StoredFile). Changes are written atomically by Save(); a corrupt file is set aside with a
// ".corrupt" suffix (".corrupt.1", ".corrupt.2"... when earlier ones are there) and defaults are
// used; so is a file nesting lists or objects deeper than kMaxNesting, one larger than kMaxFileBytes
// and a folder where the file belongs. Values of other kinds are left in the file as they are. When
// the file cannot be read, the directory cannot be used, or a corrupt file cannot be set aside, the
// run goes on with defaults and saves nothing.
//
// Another copy of the app may share the folder: every Save takes the folder's lock, re-reads the
// file and, when another copy wrote it since, merges before writing. A key this copy changed since
// it last read or wrote the file keeps this copy's value (the latest change wins); any other key
// takes the file's. A key with MergeRule::Highest keeps the higher of the two whole numbers, so
// progress never goes back; Lowest keeps the lower of two numbers above zero (a best time, zero
// being none yet); Sum adds what this copy counted since it last read to the file's count, so both
// copies' games are counted; Appended keeps the file's list of comma-separated entries followed by
// those this copy added since, the last `keep` of them.
class Settings {
public:
    // The deepest nesting of lists and objects a file may hold, the file's own object counting as one:
    // values are copied back recursively on save, so a deeper file is treated as corrupt.
    static constexpr int kMaxNesting = 32;
    // How many set-aside copies may pile up (".corrupt" and ".corrupt.1" to ".corrupt.999").
    static constexpr int kMaxSetAside = StoredFile::kMaxSetAside;
    // Far above any real settings file (a few hundred bytes); a larger file is set aside unread.
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;

    enum class MergeRule { Latest, Highest, Lowest, Sum, Appended };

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

    // How the key merges with another copy's save; MergeRule::Latest unless set. `keep` bounds an
    // Appended list (0: no bound).
    void SetMergeRule(const std::string& key, MergeRule rule, size_t keep = 0) { rules[key] = {rule, keep}; }
    // The file's text merged from `base` (what both copies last agreed on), `ours` and `theirs` by
    // the rules above; for the browser, whose tabs merge their stored files the same way. Empty when
    // one of them is not a settings file.
    std::string MergeTexts(const std::string& base, const std::string& ours, const std::string& theirs) const;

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
    // An entry of a kind we do not use, kept as its JSON text.
    struct Foreign {
        std::string json;
        bool operator==(const Foreign&) const = default;
    };
    using Value = std::variant<int32_t, std::string, Foreign>;
    using Values = std::map<std::string, Value>;
    enum class Parsed { Ok, TooDeep, Corrupt };

    void Load();
    Parsed Parse(const std::string& text, Values& into, bool report) const;
    static std::string Dump(const Values& from);
    Values Merge(const Values& baseValues, const Values& ourValues, const Values& theirValues) const;
    // Re-reads the file before a write: false when it cannot be read or set aside (it is then not
    // written over).
    bool MergeStored();
    bool SetAside(const std::string& why);
    void Store(const std::string& key, Value value);

    std::filesystem::path directory;
    std::filesystem::path file;
    Values values;
    Values base;           // the file's values as this copy last read or wrote them
    std::string baseText;  // and its text
    struct Rule {
        MergeRule rule = MergeRule::Latest;
        size_t keep = 0;
    };
    std::map<std::string, Rule> rules;
    bool dirty = false;
    bool persistent = false;
    bool reportedWriteFailure = false;  // the last write failed
    bool changedSinceFailure = false;
    double retryAt = 0;
};

}  // namespace platform
