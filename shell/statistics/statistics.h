#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/json_value.h"
#include "shell/statistics/stats_file.h"

namespace platform {
class Engine;
}

enum class BoardOutcome { Won, Lost, Drawn };

// How the player is doing, game by game, kept across launches: what the games report when one of
// theirs reaches its end (won, lost, drawn, cracked, failed, cleared, timed out, game over). Every
// record is stored at once. Read whole as one JSON object per game, keyed by its scene name.
class Statistics {
public:
    static constexpr int kRecentScores = 10;  // falling-ball scores kept for the chart
    static constexpr int kMazeLevels = 100;   // levels the paint maze builds, numbered from 1
    static constexpr int kGuessBuckets = 12;  // cracked codes counted by guesses, the last "or more"

    Statistics();
    // Beside the engine's settings file; in memory only when the settings are.
    explicit Statistics(platform::Engine& engine);
    explicit Statistics(const std::filesystem::path& directory);

    static Statistics& Of(platform::Engine& engine);

    // Four in a row and tic-tac-toe; `difficulty` names the chosen level ("easy", ...), empty when none.
    void RecordBoardGame(const std::string& scene, BoardOutcome outcome, const std::string& difficulty = "");
    void RecordCodeCracked(int32_t guesses);
    void RecordCodeFailed();
    // The failure already counted was turned round by the rewarded attempt: a crack after all.
    void RecordCodeCrackedAfterFailure(int32_t guesses);
    // `level` counts from 1 (the label's number of the level built).
    void RecordMazeCleared(int32_t level, int32_t stars, float seconds);
    void RecordMazeTimedOut(int32_t level);
    void RecordFallingBall(int32_t score);
    // The maze of the day `day` (days since 1970, `date` as yyyymmdd): its best time for that day and
    // the run of days in a row on which it was played to its end.
    void RecordDailyMaze(int32_t day, int32_t date, bool cleared, float seconds);

    platform::JsonValue ToJson() const;
    // Two copies' records of one file as one (another tab's, in the browser): the counts of both
    // added up, the best of both kept, the recent scores of both.
    std::string MergeTexts(const std::string& base, const std::string& ours, const std::string& theirs) const {
        return file.MergeTexts(base, ours, theirs);
    }

private:
    void DeclareMergeRules();
    void Add(const std::string& key, int32_t by = 1);
    void Streak(const std::string& game, bool extended);
    void Keep();

    StatsFile file;
};

// The four-in-a-row search depth as its difficulty button names it; empty for any other depth.
std::string DifficultyName(int32_t depth);
