/*
 * Turns finished games into counters, bests and streaks held as flat text keys in one StatsFile,
 * and reads them back as nested JSON. Each Record method updates its keys through Add and Streak
 * or by direct comparison, then calls Keep once at the end to save them together. The constructors
 * declare how each kind of key is merged with another copy's records. ToJson builds the tree that
 * the statistics panel displays, so a key's spelling must agree between recording, merging and
 * reading.
 */
#include "shell/statistics/statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/core/engine.h"

namespace {

const char* const kBoardGames[] = {"FourInARow", "TicTakToe"};
// These are the names DifficultyName returns. They become parts of stored keys, so renaming one
// would cut the game off from its earlier counts.
const char* const kDifficulties[] = {"easy", "medium", "hard"};

std::string Key(const std::string& game, const std::string& what) { return game + "." + what; }

std::string LevelKey(int32_t level, const std::string& what) {
    return "PaintMaze.level." + std::to_string(level) + "." + what;
}

// The recent falling-ball scores, oldest first, stored as one text "12,340,88".
std::vector<int32_t> ParseScores(const std::string& text) {
    std::vector<int32_t> scores;
    for (size_t from = 0; from < text.size();) {
        // When no comma is left, find returns npos and min turns it into the text's length, so the
        // last entry is read too. The next start then lies past the end and stops the loop.
        const size_t comma = std::min(text.find(',', from), text.size());
        const std::string part = text.substr(from, comma - from);
        from = comma + 1;
        char* end = nullptr;
        // The end pointer must reach the end of the part, so "88" passes while "88x" and an empty
        // part are dropped.
        const long value = std::strtol(part.c_str(), &end, 10);
        // A hand-edited entry that is not a score is dropped, not guessed at.
        if (end != part.c_str() && *end == '\0' && value >= 0 && value <= INT32_MAX) scores.push_back(static_cast<int32_t>(value));
    }
    return scores;
}

std::string JoinScores(const std::vector<int32_t>& scores) {
    std::string text;
    for (int32_t score : scores) {
        if (!text.empty()) text += ',';
        text += std::to_string(score);
    }
    return text;
}

}  // namespace

std::string DifficultyName(int32_t depth) {
    switch (depth) {
        case 2: return "easy";
        case 3: return "medium";
        case 5: return "hard";
        default: return "";
    }
}

Statistics::Statistics() { DeclareMergeRules(); }

Statistics::Statistics(platform::Engine& engine) {
    const std::filesystem::path& settings = engine.settings.FilePath();
    // The merge rules are set on the file object, so they are declared only after this assignment
    // has put the final one in place.
    if (!settings.empty()) file = StatsFile(settings.parent_path());
    DeclareMergeRules();
}

Statistics::Statistics(const std::filesystem::path& directory) : file(directory) { DeclareMergeRules(); }

// Another copy of the app on the same folder (or another tab) records games too: its counts are
// added to ours rather than overwritten, bests keep the better, and its recent scores stay with
// ours after them. A current streak, the day of the daily maze and that day's best time go
// together and take the latest copy's.
void Statistics::DeclareMergeRules() {
    using Rule = platform::Settings::MergeRule;
    auto sum = [this](const std::string& key) { file.SetMergeRule(key, Rule::Sum); };
    for (const char* game : kBoardGames) {
        for (const char* what : {"played", "won", "lost", "drawn"}) {
            sum(Key(game, what));
            for (const char* difficulty : kDifficulties) sum(Key(game, std::string(difficulty) + "." + what));
        }
    }
    // "guesses" is the running total behind the average, separate from the numbered buckets in the
    // next loop.
    for (const char* what : {"played", "cracked", "failed", "guesses"}) sum(Key("UnlockPuzzle", what));
    for (int guesses = 1; guesses <= kGuessBuckets; ++guesses) sum("UnlockPuzzle.guesses." + std::to_string(guesses));
    for (const char* what : {"played", "cleared", "timedOut", "daily.cleared", "daily.timedOut"}) sum(Key("PaintMaze", what));
    for (int level = 1; level <= kMazeLevels; ++level) {
        sum(LevelKey(level, "cleared"));
        sum(LevelKey(level, "timedOut"));
        file.SetMergeRule(LevelKey(level, "stars"), Rule::Highest);
        file.SetMergeRule(LevelKey(level, "bestMs"), Rule::Lowest);
    }
    sum("Plummet.played");
    file.SetMergeRule("Plummet.best", Rule::Highest);
    // The limit given here is the one RecordFallingBall applies, so a merged list is held to the
    // same length as a recorded one.
    file.SetMergeRule("Plummet.recent", Rule::Appended, kRecentScores);
    for (const char* game : {"FourInARow", "TicTakToe", "UnlockPuzzle", "PaintMaze", "Plummet", "PaintMaze.daily"})
        file.SetMergeRule(Key(game, "bestStreak"), Rule::Highest);
}

Statistics& Statistics::Of(platform::Engine& engine) { return engine.Extension<Statistics>(); }

void Statistics::Add(const std::string& key, int32_t by) {
    // Widened to 64 bits so the addition cannot overflow before the clamp. A count at INT32_MAX
    // stays there, and taking 1 from 0 leaves 0.
    const int64_t sum = int64_t{file.GetInt(key)} + by;
    file.SetInt(key, static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX)));
}

// Extending a streak of 4 stores 5 and raises the best if that was below 5. Ending it stores 0 and
// leaves the best alone, since 0 never exceeds it.
void Statistics::Streak(const std::string& game, bool extended) {
    const int32_t current = extended ? file.GetInt(Key(game, "streak")) + 1 : 0;
    file.SetInt(Key(game, "streak"), current);
    if (current > file.GetInt(Key(game, "bestStreak"))) file.SetInt(Key(game, "bestStreak"), current);
}

void Statistics::Keep() { file.Save(); }

// The scene name is the key prefix, so it must be one of kBoardGames for the counts to have merge
// rules and appear in ToJson.
void Statistics::RecordBoardGame(const std::string& scene, BoardOutcome outcome, const std::string& difficulty) {
    const char* what = outcome == BoardOutcome::Won ? "won" : outcome == BoardOutcome::Lost ? "lost" : "drawn";
    Add(Key(scene, "played"));
    Add(Key(scene, what));
    // The game counts in the overall totals either way; a named difficulty adds a second set of
    // counts beside them, which ToJson reports for FourInARow.
    if (!difficulty.empty()) {
        Add(Key(scene, difficulty + ".played"));
        Add(Key(scene, difficulty + "." + what));
    }
    // A draw ends a run of wins as a loss does.
    Streak(scene, outcome == BoardOutcome::Won);
    Keep();
}

void Statistics::RecordCodeCracked(int32_t guesses) {
    Add("UnlockPuzzle.played");
    Add("UnlockPuzzle.cracked");
    Add("UnlockPuzzle.guesses", guesses);
    // Only the bucket is clamped: a code cracked in 15 guesses goes into bucket 12 but adds the
    // full 15 to the total, which keeps the average exact.
    Add("UnlockPuzzle.guesses." + std::to_string(std::clamp(guesses, 1, kGuessBuckets)));
    Streak("UnlockPuzzle", true);
    Keep();
}

void Statistics::RecordCodeFailed() {
    Add("UnlockPuzzle.played");
    Add("UnlockPuzzle.failed");
    // Kept in case the rewarded attempt cracks the code after all, which is no break in the run.
    file.SetInt("UnlockPuzzle.streakBeforeFailure", file.GetInt("UnlockPuzzle.streak"));
    Streak("UnlockPuzzle", false);
    Keep();
}

// Call it after RecordCodeFailed for the same code, with no other code recorded between. That call
// already counted the game as played, so only the failure is taken back here. A streak of 4 was
// saved and zeroed by the failure; it is restored to 4 and then extended to 5.
void Statistics::RecordCodeCrackedAfterFailure(int32_t guesses) {
    Add("UnlockPuzzle.failed", -1);
    Add("UnlockPuzzle.cracked");
    Add("UnlockPuzzle.guesses", guesses);
    Add("UnlockPuzzle.guesses." + std::to_string(std::clamp(guesses, 1, kGuessBuckets)));
    file.SetInt("UnlockPuzzle.streak", file.GetInt("UnlockPuzzle.streakBeforeFailure"));
    Streak("UnlockPuzzle", true);
    Keep();
}

void Statistics::RecordMazeCleared(int32_t level, int32_t stars, float seconds) {
    Add("PaintMaze.played");
    Add("PaintMaze.cleared");
    Streak("PaintMaze", true);
    // A level outside the range still counts towards the totals and the streak, but gets no keys
    // of its own, as merging and ToJson cover only levels 1 to kMazeLevels.
    if (level >= 1 && level <= kMazeLevels) {
        Add(LevelKey(level, "cleared"));
        if (stars > file.GetInt(LevelKey(level, "stars"))) file.SetInt(LevelKey(level, "stars"), stars);
        // Held to at least 1 because a stored 0 means no time yet. A clear in 12.5 seconds is
        // stored as 12500.
        const auto millis = static_cast<int32_t>(std::clamp(std::lround(seconds * 1000.0f), 1L, long{INT32_MAX}));
        const int32_t best = file.GetInt(LevelKey(level, "bestMs"));
        if (best == 0 || millis < best) file.SetInt(LevelKey(level, "bestMs"), millis);
    }
    Keep();
}

void Statistics::RecordMazeTimedOut(int32_t level) {
    Add("PaintMaze.played");
    Add("PaintMaze.timedOut");
    if (level >= 1 && level <= kMazeLevels) Add(LevelKey(level, "timedOut"));
    Streak("PaintMaze", false);
    Keep();
}

// Daily games share the "played" total with the levels but keep their own cleared, timed-out and
// streak keys, so they neither extend nor end the ordinary maze streak.
void Statistics::RecordDailyMaze(int32_t day, int32_t date, bool cleared, float seconds) {
    Add("PaintMaze.played");
    Add(cleared ? "PaintMaze.daily.cleared" : "PaintMaze.daily.timedOut");
    const int32_t last = file.GetInt("PaintMaze.daily.lastDay");
    // The stored date, not the day number, tells whether a daily maze was ever recorded; ToJson
    // tests the same key.
    const bool played = file.GetInt("PaintMaze.daily.date") != 0;
    if (!played || last != day) {
        // A day missed starts the run again; a second game the same day leaves it.
        const int32_t streak = played && last == day - 1 ? file.GetInt("PaintMaze.daily.streak") + 1 : 1;
        file.SetInt("PaintMaze.daily.streak", streak);
        if (streak > file.GetInt("PaintMaze.daily.bestStreak")) file.SetInt("PaintMaze.daily.bestStreak", streak);
        file.SetInt("PaintMaze.daily.lastDay", day);
        file.SetInt("PaintMaze.daily.date", date);
        // Clears the previous day's time so it cannot beat today's. This has to happen before the
        // cleared branch below compares against it.
        file.SetInt("PaintMaze.daily.bestMs", 0);
    }
    if (cleared) {
        const auto millis = static_cast<int32_t>(std::clamp(std::lround(seconds * 1000.0f), 1L, long{INT32_MAX}));
        const int32_t best = file.GetInt("PaintMaze.daily.bestMs");
        if (best == 0 || millis < best) file.SetInt("PaintMaze.daily.bestMs", millis);
    }
    Keep();
}

void Statistics::RecordFallingBall(int32_t score) {
    // ParseScores drops negative entries, so a negative score stored as it is would vanish from
    // the recent list.
    score = std::max(0, score);
    std::vector<int32_t> recent = ParseScores(file.GetString("Plummet.recent"));
    // A run of games each scoring more than the one before.
    const bool better = !recent.empty() && score > recent.back();
    recent.push_back(score);
    // Removes from the front, where the oldest scores are: eleven entries lose the first one.
    if (recent.size() > static_cast<size_t>(kRecentScores)) recent.erase(recent.begin(), recent.end() - kRecentScores);
    file.SetString("Plummet.recent", JoinScores(recent));
    Add("Plummet.played");
    if (score > file.GetInt("Plummet.best")) file.SetInt("Plummet.best", score);
    Streak("Plummet", better);
    Keep();
}

platform::JsonValue Statistics::ToJson() const {
    using platform::JsonValue;
    JsonValue all = JsonValue::Object();
    // Each name serves both as the key's last part and as the JSON member, so the two cannot drift
    // apart.
    const auto counts = [this](const std::string& game, std::initializer_list<const char*> names) {
        JsonValue object = JsonValue::Object();
        for (const char* name : names) object[name] = file.GetInt(Key(game, name));
        return object;
    };
    for (const char* game : kBoardGames) {
        JsonValue entry = counts(game, {"played", "won", "lost", "drawn", "streak", "bestStreak"});
        if (std::string(game) == "FourInARow") {
            JsonValue byDifficulty = JsonValue::Object();
            for (const char* difficulty : kDifficulties) {
                JsonValue level = JsonValue::Object();
                for (const char* what : {"played", "won", "lost", "drawn"})
                    level[what] = file.GetInt(Key(game, std::string(difficulty) + "." + what));
                byDifficulty[difficulty] = std::move(level);
            }
            entry["byDifficulty"] = std::move(byDifficulty);
        }
        all[game] = std::move(entry);
    }

    JsonValue code = counts("UnlockPuzzle", {"played", "cracked", "failed", "streak", "bestStreak"});
    const auto cracked = static_cast<int32_t>(code["cracked"].Int());
    JsonValue byGuesses = JsonValue::Object();
    // Empty buckets are left out, and the last one is labelled "12+" because it also holds the
    // longer games.
    for (int guesses = 1; guesses <= kGuessBuckets; ++guesses)
        if (int32_t n = file.GetInt("UnlockPuzzle.guesses." + std::to_string(guesses)))
            byGuesses[std::to_string(guesses) + (guesses == kGuessBuckets ? "+" : "")] = n;
    code["codesByGuesses"] = std::move(byGuesses);
    // Rounded to one decimal: 14 guesses over 3 codes give 4.7. With no cracked codes the average
    // is 0, which avoids dividing by zero.
    code["averageGuesses"] =
        cracked > 0 ? std::round(10.0 * file.GetInt("UnlockPuzzle.guesses") / cracked) / 10.0 : 0.0;
    all["UnlockPuzzle"] = std::move(code);

    JsonValue maze = counts("PaintMaze", {"played", "cleared", "timedOut", "streak", "bestStreak"});
    JsonValue levels = JsonValue::Object();
    for (int level = 1; level <= kMazeLevels; ++level) {
        const int32_t clears = file.GetInt(LevelKey(level, "cleared"));
        const int32_t timeouts = file.GetInt(LevelKey(level, "timedOut"));
        // Only levels that were played to an end get an entry, so the object stays small and a
        // reader must expect gaps in the numbers.
        if (clears == 0 && timeouts == 0) continue;
        JsonValue& entry = levels[std::to_string(level)];
        entry["cleared"] = clears;
        entry["timedOut"] = timeouts;
        entry["stars"] = file.GetInt(LevelKey(level, "stars"));
        // The member is absent when no time is stored, so a reader can tell that from a real time.
        if (int32_t best = file.GetInt(LevelKey(level, "bestMs"))) entry["bestSeconds"] = best / 1000.0;
    }
    maze["levels"] = std::move(levels);
    JsonValue daily = counts("PaintMaze.daily", {"cleared", "timedOut", "streak", "bestStreak"});
    if (const int32_t date = file.GetInt("PaintMaze.daily.date")) {
        char text[16];
        // The date is one yyyymmdd number: dividing by 10000 leaves the year, the middle two
        // digits are the month and the last two the day.
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", date / 10000, date / 100 % 100, date % 100);
        daily["lastDate"] = text;
        if (int32_t best = file.GetInt("PaintMaze.daily.bestMs")) daily["lastDateBestSeconds"] = best / 1000.0;
    }
    maze["daily"] = std::move(daily);
    all["PaintMaze"] = std::move(maze);

    JsonValue ball = counts("Plummet", {"played", "best", "streak", "bestStreak"});
    ball["recent"] = JsonValue(ParseScores(file.GetString("Plummet.recent")));
    all["Plummet"] = std::move(ball);
    return all;
}
