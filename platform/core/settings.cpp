/*
 * Holds settings in memory and keeps them in one JSON file that several running copies may share.
 * Loading remembers the file's content as `base`; saving takes the folder lock, reads the file
 * again, merges base, our values and the stored ones, and writes the result, which then becomes
 * the new base. Setters only change memory and mark it dirty, and SaveWhenDue paces the retries
 * after a failure. When storage cannot be used, `persistent` goes off and the values live in
 * memory for this run only.
 */
#include "platform/core/settings.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include <unistd.h>

#include "platform/core/json_reader.h"
#include "platform/core/json_writer.h"
#include "platform/core/log.h"
#include "platform/core/stored_file.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
const char* KindOf(const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::Object: return "an object";
        case JsonValue::Kind::List: return "a list";
        case JsonValue::Kind::Fraction: return "a fractional number";
        // Parse takes whole numbers that fit 32 bits before asking for a kind, so one that gets
        // here is out of range.
        case JsonValue::Kind::Signed:
        case JsonValue::Kind::Unsigned: return "a whole number outside 32 bits";
        case JsonValue::Kind::Bool: return "true or false";
        default: return "null";
    }
}

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    for (size_t start = 0; start < text.size();) {
        // Without a further comma, find returns npos and the minimum turns it into the end of the
        // text. An empty text gives no items, "a,,b" gives an empty middle item, and "a," gives
        // just "a".
        const size_t comma = std::min(text.find(',', start), text.size());
        items.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

// The entries `ours` added at its end since `base`: after the longest run of base's last entries
// that ours starts with (the oldest may have been dropped from the front since).
std::vector<std::string> AddedSince(const std::vector<std::string>& base, const std::vector<std::string>& ours) {
    // The longest overlap is tried first. With base 1,2,3 and ours 2,3,4, an overlap of 3 fails, 2
    // matches on 2,3, and only 4 is returned. With no overlap at all, the whole of ours counts as
    // added.
    for (size_t overlap = std::min(base.size(), ours.size()); overlap > 0; --overlap)
        if (std::equal(ours.begin(), ours.begin() + static_cast<std::ptrdiff_t>(overlap), base.end() - static_cast<std::ptrdiff_t>(overlap)))
            return {ours.begin() + static_cast<std::ptrdiff_t>(overlap), ours.end()};
    return ours;
}

std::string JoinList(const std::vector<std::string>& items, size_t keep) {
    // A keep of 0 means no limit. Otherwise the oldest entries at the front are dropped: 5 items
    // with keep 3 start at index 2.
    const size_t from = keep > 0 && items.size() > keep ? items.size() - keep : 0;
    std::string text;
    for (size_t i = from; i < items.size(); ++i) text += (i > from ? "," : "") + items[i];
    return text;
}

}  // namespace

Settings::Settings(fs::path directory, const std::string& fileName)
    : directory(directory), file(directory / fileName), persistent(true) {
    std::error_code error;
    fs::create_directories(directory, error);
    std::string reason = error ? error.message() : "";
    if (!error && !fs::is_directory(directory, error)) reason = "it is not a directory";
    // A directory we may read but not write still gives this run the stored values.
    bool readable = reason.empty();
    // Creating and renaming files in a directory takes both write and search permission.
    // `readable` was settled before this test, so failing it turns off saving but not loading.
    if (readable && ::access(directory.c_str(), W_OK | X_OK) != 0) reason = std::strerror(errno);
    if (!reason.empty()) {
        ReportStorage("Settings will not be saved this run: cannot use the data directory " + directory.string() + " (" +
                      reason + ")");
        persistent = false;
    } else {
        // A save killed before its rename leaves its temporary file behind; the real file is whole.
        // Under the folder's lock: another copy's save in progress is not cut short.
        const FolderLock lock(directory);
        const fs::path temporary = StoredFile(file).TemporaryPath();
        // symlink_status does not follow links, so only a regular file under the temporary name is
        // removed, not a link or a folder.
        if (fs::is_regular_file(fs::symlink_status(temporary, error))) fs::remove(temporary, error);
    }
    if (readable) Load();
}

void Settings::Load() {
    const StoredFile::ReadResult read = StoredFile(file).Read(kMaxFileBytes);
    switch (read.status) {
        case StoredFile::ReadStatus::Missing:
            // Values, base and baseText stay empty, so getters return their defaults and the first
            // save writes a new file.
            return;
        case StoredFile::ReadStatus::Folder:
        case StoredFile::ReadStatus::TooLarge:
            SetAside(read.reason);
            return;
        case StoredFile::ReadStatus::Failed:
            ReportStorage("Cannot read the settings file " + file.string() + " (" + read.reason + "); using defaults" +
                          (persistent ? ", and settings will not be saved this run" : ""));
            // With this off, Save drops changes without touching the file, whose content is
            // unknown.
            persistent = false;
            return;
        case StoredFile::ReadStatus::Read:
            break;
    }
    switch (Parse(read.text, values, true)) {
        case Parsed::TooDeep:
            values.clear();
            SetAside("it nests lists or objects more than " + std::to_string(kMaxNesting) + " deep");
            return;
        case Parsed::Corrupt:
            values.clear();
            SetAside("");
            return;
        case Parsed::Ok:
            // This snapshot is the common ancestor for the next merge, and the raw text lets
            // MergeStored notice that nobody has written since.
            base = values;
            baseText = read.text;
    }
}

// Keys are added on top of what `into` already holds, so callers pass an empty map.
Settings::Parsed Settings::Parse(const std::string& text, Values& into, bool report) const {
    const auto parse = [&]() -> Parsed {
        // The reader stops at the nesting limit: values are copied back recursively on save.
        JsonRead read = ReadJson(text, kMaxNesting);
        if (read.status == JsonRead::Status::TooDeep) return Parsed::TooDeep;
        if (read.status != JsonRead::Status::Ok || !read.value.IsObject()) return Parsed::Corrupt;
        for (auto& [key, value] : read.value.GetMembers()) {
            if (value.IsText()) {
                into[key] = value.Text();
                continue;
            }
            // The range is checked before the cast to 32 bits, which would otherwise change the
            // number: 2147483647 is kept as an integer, while 2147483648 is stored as Foreign.
            const bool inRange = value.GetKind() == JsonValue::Kind::Unsigned
                                     ? value.Unsigned() <= uint64_t{std::numeric_limits<int32_t>::max()}
                                     : value.GetKind() == JsonValue::Kind::Signed &&
                                           value.Int() >= std::numeric_limits<int32_t>::min() &&
                                           value.Int() <= std::numeric_limits<int32_t>::max();
            if (inRange) {
                into[key] = static_cast<int32_t>(value.Int());
                continue;
            }
            // Not ours, or from a later version: it stays in the file as it is.
            into[key] = Foreign{JsonText(value, false)};
            if (report)
                Log::Write("Settings key \"" + key + "\" holds " + KindOf(value) + ", which is not used; keeping it in the file");
        }
        return Parsed::Ok;
    };
#if __cpp_exceptions
    try {
        return parse();
    } catch (const std::bad_alloc&) {
        // A file too large for the memory at hand is no settings file this run can use.
        into.clear();
        return Parsed::Corrupt;
    }
#else
    // Built without exceptions (the browser's build), a failed allocation ends the run; the parse
    // itself reports a corrupt text without throwing.
    return parse();
#endif
}

std::string Settings::Dump(const Values& from) {
    JsonValue document = JsonValue::Object();
    for (auto& [key, value] : from) {
        // A Foreign value holds JSON text, so it is parsed back into a value first; assigned as a
        // string it would be written in quotes and come back as text on the next load.
        if (auto* number = std::get_if<int32_t>(&value)) document[key] = *number;
        else if (auto* text = std::get_if<std::string>(&value)) document[key] = *text;
        else document[key] = ReadJson(std::get<Foreign>(value).json, kMaxNesting).value;
    }
    // A text that is not UTF-8 is written with replacement characters rather than failing the save.
    return JsonText(document, true) + "\n";
}

// Three-way merge, key by key. Under the Latest rule our value wins if it differs from base, and
// otherwise theirs does. A missing key counts as a value of its own, so a key we deleted
// disappears even though the file still has it, and one they deleted disappears if we left it
// alone.
Settings::Values Settings::Merge(const Values& baseValues, const Values& ourValues, const Values& theirValues) const {
    auto find = [](const Values& in, const std::string& key) -> const Value* {
        auto it = in.find(key);
        return it == in.end() ? nullptr : &it->second;
    };
    // Two missing values are equal because both pointers are null; a missing and a present one
    // differ.
    auto same = [](const Value* a, const Value* b) { return a == b || (a && b && *a == *b); };
    Values merged;
    auto mergeKey = [&](const std::string& key) {
        if (merged.count(key)) return;
        const Value* ours = find(ourValues, key);
        const Value* theirs = find(theirValues, key);
        auto rule = rules.find(key);
        const auto* ourNumber = ours ? std::get_if<int32_t>(ours) : nullptr;
        const auto* theirNumber = theirs ? std::get_if<int32_t>(theirs) : nullptr;
        const Value* baseValue = find(baseValues, key);
        const bool oursChanged = !same(ours, baseValue);
        const Value* kept = oursChanged ? ours : theirs;
        const MergeRule how = rule == rules.end() ? MergeRule::Latest : rule->second.rule;
        // A number beats a missing or non-number value whichever side changed last, so a key
        // deleted here comes back while the file still holds a number for it.
        if (how == MergeRule::Highest && (ourNumber || theirNumber)) {
            if (!ourNumber) kept = theirs;
            else if (!theirNumber) kept = ours;
            else kept = *ourNumber >= *theirNumber ? ours : theirs;
        }
        // Zero and negative numbers count as no result: ours 0 and theirs 42 gives 42, ours 42 and
        // theirs 50 also gives 42. If neither side is positive, the Latest choice made above
        // stands.
        if (how == MergeRule::Lowest) {
            const bool ourBest = ourNumber && *ourNumber > 0, theirBest = theirNumber && *theirNumber > 0;
            if (ourBest && theirBest) kept = *ourNumber <= *theirNumber ? ours : theirs;
            else if (ourBest != theirBest) kept = ourBest ? ours : theirs;
        }
        // A count or a list that is missing counts as zero or empty; any other kind merges as the latest.
        auto numberOrNone = [](const Value* v) { return !v || std::holds_alternative<int32_t>(*v); };
        auto textOrNone = [](const Value* v) { return !v || std::holds_alternative<std::string>(*v); };
        if (how == MergeRule::Sum && oursChanged && numberOrNone(ours) && numberOrNone(theirs) && numberOrNone(baseValue)) {
            auto number = [](const Value* v) { return v ? int64_t{std::get<int32_t>(*v)} : int64_t{0}; };
            // Our change since base is added to their number: base 10, ours 13 and theirs 15 gives
            // 18. The sum is done in 64 bits and clamped, so it cannot wrap around.
            const int64_t sum = number(theirs) + number(ours) - number(baseValue);
            merged[key] = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                                    std::numeric_limits<int32_t>::max()));
            return;
        }
        if (how == MergeRule::Appended && oursChanged && textOrNone(ours) && textOrNone(theirs) && textOrNone(baseValue)) {
            auto list = [](const Value* v) { return v ? SplitList(std::get<std::string>(*v)) : std::vector<std::string>{}; };
            // Their entries come first and ours follow: base a,b with theirs a,b,c and ours a,b,d
            // gives a,b,c,d, which JoinList then cuts to the newest `keep` entries.
            std::vector<std::string> items = list(theirs);
            for (std::string& added : AddedSince(list(baseValue), list(ours))) items.push_back(std::move(added));
            merged[key] = JoinList(items, rule->second.keep);
            return;
        }
        if (kept) merged[key] = *kept;
    };
    for (auto& entry : ourValues) mergeKey(entry.first);
    for (auto& entry : theirValues) mergeKey(entry.first);
    for (auto& entry : baseValues) mergeKey(entry.first);
    return merged;
}

std::string Settings::MergeTexts(const std::string& baseFile, const std::string& ourFile,
                                 const std::string& theirFile) const {
    Values baseValues, ourValues, theirValues;
    // An empty text is a file not written yet.
    auto parse = [this](const std::string& text, Values& into) { return text.empty() || Parse(text, into, false) == Parsed::Ok; };
    // An empty result means that one of the texts could not be parsed. A successful merge is not
    // empty, because Dump ends even an empty object with a newline.
    if (!parse(baseFile, baseValues) || !parse(ourFile, ourValues) || !parse(theirFile, theirValues)) return "";
    return Dump(Merge(baseValues, ourValues, theirValues));
}

// True means that Save may write over the path, false that it must leave the file alone. Save
// calls this with the folder lock held, so the text read here is still current when the new one is
// written.
bool Settings::MergeStored() {
    const StoredFile::ReadResult read = StoredFile(file).Read(kMaxFileBytes);
    switch (read.status) {
        case StoredFile::ReadStatus::Missing:
            return true;  // nothing stored to merge: ours is written whole
        case StoredFile::ReadStatus::Folder:
        case StoredFile::ReadStatus::TooLarge:
            // Once the bad file has been moved away, the path is free and our values are written
            // whole without a merge.
            return SetAside(read.reason);
        case StoredFile::ReadStatus::Failed:
            if (!reportedWriteFailure)
                ReportStorage("Cannot read the settings file " + file.string() + " before saving (" + read.reason +
                              "); not writing over it, will retry");
            return false;
        case StoredFile::ReadStatus::Read:
            break;
    }
    if (read.text == baseText) return true;  // nobody else wrote since
    Values theirs;
    switch (Parse(read.text, theirs, false)) {
        case Parsed::TooDeep:
            return SetAside("it nests lists or objects more than " + std::to_string(kMaxNesting) + " deep");
        case Parsed::Corrupt:
            return SetAside("");
        case Parsed::Ok:
            break;
    }
    values = Merge(base, values, theirs);
    return true;
}

// Returns whether the path is now free for a new file. If the move fails, saving goes off for the
// run, so the unreadable file is not written over.
bool Settings::SetAside(const std::string& why) {
    std::string reason;
    const fs::path aside = StoredFile(file).SetAside(reason);
    const std::string unreadable = "Settings file " + file.string() + " is unreadable" + (why.empty() ? "" : " (" + why + ")");
    if (aside.empty()) {
        ReportStorage(unreadable + " and could not be moved aside (" + reason +
                      "); using defaults" + (persistent ? ", and settings will not be saved this run" : ""));
        persistent = false;
        return false;
    }
    ReportStorage(unreadable + "; moved it to " + aside.string() + " and using defaults");
    return true;
}

int32_t Settings::GetInt(const std::string& key, int32_t defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    // Kinds are not converted: a key that holds the text "5", or a Foreign value, gives the
    // default.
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
    auto it = values.find(key);
    // The comparison includes the kind, so the number 5 replaces the text "5" and counts as a
    // change.
    if (it != values.end() && it->second == value) return;  // unchanged: nothing to write
    values[key] = std::move(value);
    dirty = true;
    changedSinceFailure = true;
}

void Settings::SetInt(const std::string& key, int32_t value) { Store(key, value); }

void Settings::SetString(const std::string& key, const std::string& value) { Store(key, value); }

bool Settings::HasKey(const std::string& key) const {
    auto it = values.find(key);
    // A Foreign value counts as absent, in line with the getters, although DeleteKey does remove
    // it.
    return it != values.end() && !std::holds_alternative<Foreign>(it->second);
}

void Settings::DeleteKey(const std::string& key) {
    if (values.erase(key) > 0) dirty = changedSinceFailure = true;
}

bool Settings::SaveWhenDue(double nowSeconds) {
    if (!dirty) return true;
    // After a reported failure the next attempt waits until retryAt, unless a setting has changed
    // since the last attempt. Calling Save directly skips this wait.
    if (reportedWriteFailure && !changedSinceFailure && nowSeconds < retryAt) return false;
    // Cleared before the attempt, so that only a later change can cut the next wait short.
    changedSinceFailure = false;
    if (Save()) return true;
    retryAt = nowSeconds + kRetrySeconds;
    return false;
}

bool Settings::Save() {
    if (!dirty) return true;
    if (!persistent) {
        // The changes stay in memory. Reporting success with dirty cleared keeps callers from
        // retrying a save that cannot happen this run.
        dirty = false;
        return true;
    }
    std::string reason;
    {
        // The lock covers reading, merging and writing together; released in between, another copy
        // could save after our read and its changes would be overwritten.
        const FolderLock lock(directory);
        if (!MergeStored()) {
            reportedWriteFailure = true;  // said once; tried again as a failed write is
            // dirty stays set, so a later call tries again. If moving the file aside was what
            // failed, persistent is now off and the next call ends the retries.
            return false;
        }
        const std::string text = Dump(values);
        reason = StoredFile(file).Write(text);
        if (reason.empty()) {
            // Base follows only a successful write, because it must describe what the file really
            // holds.
            base = values;
            baseText = text;
        }
    }
    if (!reason.empty()) {
        if (!reportedWriteFailure) ReportStorage("Cannot write the settings file " + file.string() + " (" + reason + "); will retry");
        reportedWriteFailure = true;
        return false;
    }
    reportedWriteFailure = false;
    dirty = false;
    return true;
}

fs::path Settings::DefaultDirectory() {
    // A variable that is set but empty is treated like one that is not set and falls through to
    // the next choice, ending at the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "pastime";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/pastime";
    return fs::current_path() / "pastime-data";
}

}  // namespace platform
