/*
 * Checks the statistics record from three sides: what each kind of game end adds to it, how it
 * survives in its file, and how the panel words it. Most tests record games through Statistics and
 * compare the tree ToJson returns; the file tests open a second Statistics on the same folder, so
 * that they see only what was saved. Merging is tried with two live copies and with three texts,
 * and the kill test forks a child that saves without pause. Tests that capture the log must put
 * the sink back, since it is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "platform/core/json_reader.h"
#include "platform/core/log.h"
#include "shell/statistics/statistics.h"
#include "shell/statistics/statistics_panel.h"

using json = platform::JsonValue;
namespace fs = std::filesystem;

namespace {

// The process id and a random number keep parallel runs apart. The constructor only clears the
// path and does not create it, so a test that plants a file of its own makes the folder first.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("pastime-stats-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(std::random_device{}()));
    TempDir() { fs::remove_all(path); }
    ~TempDir() { fs::remove_all(path); }
};

// Each case plays a short history into fresh statistics and checks what it should leave.
struct Case {
    const char* name;
    std::function<void(Statistics&)> play;
    std::function<void(const json&)> check;
};

TEST(Statistics, RecordsEveryKindOfEnd) {
    const Case cases[] = {
        {"a fresh record counts nothing",
         [](Statistics&) {},
         [](const json& s) {
             // Games never played are still present with a zero count, so a reader of the tree
             // need not test for the key.
             for (const char* game : {"FourInARow", "TicTakToe", "UnlockPuzzle", "PaintMaze", "Plummet"})
                 EXPECT_EQ(s[game]["played"], 0) << game;
         }},
        {"board games by outcome, difficulty and streak",
         [](Statistics& s) {
             s.RecordBoardGame("FourInARow", BoardOutcome::Won, "easy");
             s.RecordBoardGame("FourInARow", BoardOutcome::Won, "hard");
             s.RecordBoardGame("FourInARow", BoardOutcome::Won, "hard");
             s.RecordBoardGame("FourInARow", BoardOutcome::Drawn, "hard");
             s.RecordBoardGame("FourInARow", BoardOutcome::Lost, "medium");
             // The streak goes 1, 2, 3 with the wins, to 0 at the draw, stays there at the loss,
             // and this win makes it 1.
             s.RecordBoardGame("FourInARow", BoardOutcome::Won, "easy");
             s.RecordBoardGame("TicTakToe", BoardOutcome::Lost);
         },
         [](const json& s) {
             const json& f = s["FourInARow"];
             EXPECT_EQ(f["played"], 6);
             EXPECT_EQ(f["won"], 4);
             EXPECT_EQ(f["lost"], 1);
             EXPECT_EQ(f["drawn"], 1);
             EXPECT_EQ(f["streak"], 1);      // the draw ended the run of three
             EXPECT_EQ(f["bestStreak"], 3);
             // The whole object is compared, so an outcome that never happened must be there as 0.
             EXPECT_EQ(f["byDifficulty"]["hard"], json::Object({{"played", 3}, {"won", 2}, {"lost", 0}, {"drawn", 1}}));
             EXPECT_EQ(f["byDifficulty"]["easy"]["won"], 2);
             EXPECT_EQ(f["byDifficulty"]["medium"]["lost"], 1);
             EXPECT_EQ(s["TicTakToe"]["played"], 1);
             EXPECT_EQ(s["TicTakToe"]["lost"], 1);
         }},
        {"codes: cracks by guesses, a failure, and a failure rescued by the extra attempt",
         [](Statistics& s) {
             s.RecordCodeCracked(3);
             s.RecordCodeCracked(5);
             s.RecordCodeFailed();
             // This turns the failure just recorded into a crack instead of adding a game: played
             // stays 3, failed returns to 0, and the streak goes from 2 to 3 as if it had never
             // broken.
             s.RecordCodeCrackedAfterFailure(6);
             s.RecordCodeFailed();
         },
         [](const json& s) {
             const json& c = s["UnlockPuzzle"];
             EXPECT_EQ(c["played"], 4);
             EXPECT_EQ(c["cracked"], 3);
             EXPECT_EQ(c["failed"], 1);
             EXPECT_EQ(c["bestStreak"], 3);  // the rescue kept the run going
             EXPECT_EQ(c["streak"], 0);
             EXPECT_EQ(c["codesByGuesses"], json::Object({{"3", 1}, {"5", 1}, {"6", 1}}));
             // (3 + 5 + 6) / 3 = 4.67, kept to one decimal.
             EXPECT_DOUBLE_EQ(c["averageGuesses"].Number(), 4.7);
         }},
        {"maze levels keep their most stars and their best time",
         [](Statistics& s) {
             s.RecordMazeCleared(1, 2, 30.5f);
             s.RecordMazeCleared(1, 3, 12.25f);
             // A worse run still counts as cleared but must not lower the 3 stars or replace the
             // 12.25 seconds.
             s.RecordMazeCleared(1, 1, 70.0f);
             s.RecordMazeTimedOut(2);
             s.RecordMazeCleared(2, 3, 9.0f);
         },
         [](const json& s) {
             const json& m = s["PaintMaze"];
             EXPECT_EQ(m["played"], 5);
             EXPECT_EQ(m["cleared"], 4);
             EXPECT_EQ(m["timedOut"], 1);
             EXPECT_EQ(m["levels"]["1"], json::Object({{"cleared", 3}, {"timedOut", 0}, {"stars", 3}, {"bestSeconds", 12.25}}));
             EXPECT_EQ(m["levels"]["2"]["timedOut"], 1);
             EXPECT_EQ(m["streak"], 1);
             // Three clears of level 1 make the best run; the time-out ends it, and clearing level
             // 2 starts a new one at 1.
             EXPECT_EQ(m["bestStreak"], 3);
             // A level gets an entry only once it has been played.
             EXPECT_FALSE(m["levels"].Contains("3"));
         }},
        {"the maze of the day: its best time that day and its run of days",
         [](Statistics& s) {
             // The first argument is a running day number, by which neighbouring days are told;
             // the second is the date as year, month and day digits.
             s.RecordDailyMaze(100, 19700411, true, 30.0f);
             s.RecordDailyMaze(100, 19700411, true, 20.5f);
             s.RecordDailyMaze(101, 19700412, false, 90.0f);
             s.RecordDailyMaze(102, 19700413, true, 41.0f);
             s.RecordDailyMaze(104, 19700415, true, 50.0f);
         },
         [](const json& s) {
             const json& d = s["PaintMaze"]["daily"];
             EXPECT_EQ(d["cleared"], 4);
             EXPECT_EQ(d["timedOut"], 1);
             EXPECT_EQ(d["streak"], 1) << "a day missed starts again";
             // Days 100, 101 and 102 make the run: the second game on day 100 adds nothing, and
             // day 101 counts although its maze timed out. Day 103 is missing, so day 104 starts
             // again at 1.
             EXPECT_EQ(d["bestStreak"], 3);
             EXPECT_EQ(d["lastDate"], "1970-04-15");
             // Belongs to the last date alone, so the faster 20.5 of an earlier day does not show
             // here.
             EXPECT_DOUBLE_EQ(d["lastDateBestSeconds"].Number(), 50.0);
             EXPECT_EQ(s["PaintMaze"]["played"], 5);
         }},
        {"falling ball: best, the last ten scores, and a run of ever better rounds",
         [](Statistics& s) {
             for (int score : {50, 10, 20, 30, 5, 1, 2, 3, 4, 6, 7, 8})
                 s.RecordFallingBall(score);
         },
         [](const json& s) {
             const json& b = s["Plummet"];
             EXPECT_EQ(b["played"], 12);
             EXPECT_EQ(b["best"], 50);
             // Twelve scores were recorded, so the oldest two, 50 and 10, have dropped out; best
             // still remembers the 50.
             EXPECT_EQ(b["recent"], json::List({20, 30, 5, 1, 2, 3, 4, 6, 7, 8}));
             // Counts rounds that beat the one before. The fall to 1 sets it to 0, then 2, 3, 4,
             // 6, 7 and 8 each add one.
             EXPECT_EQ(b["streak"], 6);
             EXPECT_EQ(b["bestStreak"], 6);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new memory-only record for each case, so no case sees another's games.
        Statistics statistics;
        c.play(statistics);
        c.check(statistics.ToJson());
    }
}

TEST(Statistics, LastAcrossLaunchesInAFileOfTheirOwn) {
    TempDir dir;
    {
        Statistics statistics(dir.path);
        statistics.RecordFallingBall(120);
        statistics.RecordMazeCleared(4, 2, 33.0f);
    }
    EXPECT_TRUE(fs::exists(dir.path / "statistics.json"));
    EXPECT_FALSE(fs::exists(dir.path / "settings.json"));
    // A new object on the same folder: whatever it knows came from the file.
    const json again = Statistics(dir.path).ToJson();
    EXPECT_EQ(again["Plummet"]["recent"], json::List({120}));
    EXPECT_EQ(again["PaintMaze"]["levels"]["4"]["stars"], 2);
}

TEST(Statistics, ACorruptFileIsSetAsideAndTheRecordStartsAfresh) {
    TempDir dir;
    fs::create_directories(dir.path);
    // JSON cut off in the middle. The temporary stream closes at the end of this statement, so the
    // text is on disk before Statistics reads it.
    std::ofstream(dir.path / "statistics.json") << "{\"Plummet.played\": 4, ";
    std::vector<std::string> logged;
    platform::Log::SetSink([&](const std::string& line) { logged.push_back(line); });
    Statistics statistics(dir.path);
    // Must come before the first ASSERT: a failing one leaves the test, and the sink would then
    // keep a reference to the dead vector.
    platform::Log::SetSink(nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("statistics.json"), std::string::npos) << logged[0];
    EXPECT_TRUE(fs::exists(dir.path / "statistics.json.corrupt"));
    EXPECT_EQ(statistics.ToJson()["Plummet"]["played"], 0);
    statistics.RecordFallingBall(9);
    // One and not five: nothing of the corrupt text was taken over, and saving works again after
    // it was set aside.
    EXPECT_EQ(Statistics(dir.path).ToJson()["Plummet"]["played"], 1);
}

TEST(Statistics, HandEditedScoresThatAreNotScoresAreDropped) {
    TempDir dir;
    fs::create_directories(dir.path);
    // Scores are stored as one comma-separated string. A word, a negative number, an empty item
    // and a number too large for 32 bits are dropped; 12 and 7 stay in their order.
    std::ofstream(dir.path / "statistics.json") << R"({"Plummet.recent": "12,x,-4,,99999999999,7"})";
    EXPECT_EQ(Statistics(dir.path).ToJson()["Plummet"]["recent"], json::List({12, 7}));
}

// Two copies of the app open on one data folder each record games: the file keeps the games of
// both, the better of their bests and the recent scores of both.
TEST(Statistics, TwoCopiesOnOneFolderAddUpTheirGames) {
    TempDir dir;
    {
        Statistics before(dir.path);
        before.RecordBoardGame("FourInARow", BoardOutcome::Won, "easy");
        before.RecordFallingBall(50);
    }
    // Both copies load the same state before either records, so each later save meets changes the
    // other has made.
    Statistics first(dir.path), second(dir.path);
    first.RecordBoardGame("FourInARow", BoardOutcome::Won, "easy");
    first.RecordBoardGame("FourInARow", BoardOutcome::Lost, "hard");
    second.RecordBoardGame("FourInARow", BoardOutcome::Drawn, "easy");
    first.RecordMazeCleared(3, 2, 40.0f);
    second.RecordMazeCleared(3, 3, 30.0f);
    first.RecordMazeCleared(3, 1, 50.0f);
    second.RecordFallingBall(200);
    first.RecordFallingBall(120);
    second.RecordCodeCracked(4);
    first.RecordCodeCracked(6);

    const json s = Statistics(dir.path).ToJson();
    const json& board = s["FourInARow"];
    // One game from before, two from the first copy and one from the second. Adding up the copies'
    // totals would count the earlier game twice.
    EXPECT_EQ(board["played"], 4);
    EXPECT_EQ(board["won"], 2);
    EXPECT_EQ(board["lost"], 1);
    EXPECT_EQ(board["drawn"], 1);
    EXPECT_EQ(board["byDifficulty"]["easy"]["played"], 3);
    // The first copy's win continues the run of 1 it loaded, making 2.
    EXPECT_EQ(board["bestStreak"], 2);
    const json& level = s["PaintMaze"]["levels"]["3"];
    EXPECT_EQ(level["cleared"], 3);
    EXPECT_EQ(level["stars"], 3);
    EXPECT_EQ(level["bestSeconds"], 30.0);
    EXPECT_EQ(s["PaintMaze"]["played"], 3);
    EXPECT_EQ(s["Plummet"]["played"], 3);
    EXPECT_EQ(s["Plummet"]["best"], 200);
    // The shared 50 appears once, followed by the new scores in the order they were saved.
    EXPECT_EQ(s["Plummet"]["recent"], json::List({50, 200, 120}));
    EXPECT_EQ(s["UnlockPuzzle"]["cracked"], 2);
    EXPECT_EQ(s["UnlockPuzzle"]["averageGuesses"], 5.0);
}

// The browser's tabs merge their stored copies of the file by the same rules.
TEST(Statistics, TwoTabsCopiesMergeAsTwoCopiesDo) {
    Statistics tab;
    const std::string base = R"({"Plummet.played": 2, "Plummet.recent": "10,20", "Plummet.best": 20})";
    const std::string ours = R"({"Plummet.played": 3, "Plummet.recent": "10,20,35", "Plummet.best": 35})";
    const std::string theirs = R"({"Plummet.played": 4, "Plummet.recent": "10,20,5,60", "Plummet.best": 60})";
    const json merged = platform::ReadJson(tab.MergeTexts(base, ours, theirs), 64).value;
    // Each side counts by its gain over the base: 2 + 1 + 2 = 5.
    EXPECT_EQ(merged["Plummet.played"], 5);
    // Their list comes first, then the 35 that ours added to the base; the common 10 and 20 are
    // not repeated.
    EXPECT_EQ(merged["Plummet.recent"], "10,20,5,60,35");
    EXPECT_EQ(merged["Plummet.best"], 60);
}

// Never returns, so the forked child cannot run on into the test's loop or remove the parent's
// folder. Rounds go lost, won, won, with no draws and one difficulty, which is why played must
// equal won plus lost and also the easy count.
[[noreturn]] void RecordForEver(const fs::path& dir) {
    platform::Log::SetSink([](const std::string&) {});
    Statistics statistics(dir);
    for (int round = 0;; ++round)
        statistics.RecordBoardGame("FourInARow", round % 3 == 0 ? BoardOutcome::Lost : BoardOutcome::Won, "easy");
}

// A child records games as fast as it can and is killed at a random moment, again and again: each
// time the file loads whole, its counts agree with each other and never go back.
TEST(StatisticsUnderKill, AKilledSaveKeepsTheOldOrTheNewRecord) {
    const char* wanted = std::getenv("PASTIME_KILLS");
    // A quarter of the number asked for, but at least one: 200 gives 50 kills, while 3 or a word
    // that is no number gives 1.
    const int kills = wanted ? std::max(1, std::atoi(wanted) / 4) : 50;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    TempDir dir;
    int lastPlayed = 0;
    for (int k = 0; k < kills; ++k) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) RecordForEver(dir.path);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(1000, 20000)(random)));
        ::kill(child, SIGKILL);
        // Waiting for the child's end makes sure nobody writes while the file is read. The status
        // must show death by signal, as a child that ended by itself would prove nothing.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        std::vector<std::string> logged;
        platform::Log::SetSink([&](const std::string& line) { logged.push_back(line); });
        const json record = Statistics(dir.path).ToJson()["FourInARow"];
        platform::Log::SetSink(nullptr);
        // The message is built only when the check fails, so logged[0] is read only when there is
        // a line.
        ASSERT_TRUE(logged.empty()) << "kill " << k << " (seed " << seed << "): " << logged[0];
        const auto played = record["played"].Int();
        ASSERT_GE(played, lastPlayed) << "kill " << k << " went back (seed " << seed << ")";
        ASSERT_EQ(played, record["won"].Int() + record["lost"].Int()) << "kill " << k << " (seed " << seed << ")";
        ASSERT_EQ(played, record["byDifficulty"]["easy"]["played"].Int()) << "kill " << k;
        // Looked for after the load above, because a kill in the middle of a save can leave the
        // temporary file and opening the record has to clear it.
        ASSERT_FALSE(fs::exists(dir.path / "statistics.json.tmp")) << "kill " << k << ": stale temporary left";
        lastPlayed = played;
    }
    // Without a single finished save the checks above would only have compared zeros.
    EXPECT_GT(lastPlayed, 0);
}

TEST(StatisticsPanel, LinesAndBarsReadFromTheRecord) {
    Statistics statistics;
    // One entry per game, each with three texts: the streak, then the first and second line of its
    // row.
    auto lines = StatisticsPanel::Lines(statistics.ToJson());
    for (const auto& game : lines) EXPECT_EQ(game[1], "Not played yet");

    statistics.RecordBoardGame("FourInARow", BoardOutcome::Won, "hard");
    statistics.RecordBoardGame("FourInARow", BoardOutcome::Lost, "easy");
    statistics.RecordCodeCracked(4);
    statistics.RecordCodeFailed();
    statistics.RecordMazeCleared(1, 3, 8.44f);
    statistics.RecordMazeCleared(2, 2, 25.0f);
    statistics.RecordFallingBall(100);
    statistics.RecordFallingBall(50);
    lines = StatisticsPanel::Lines(statistics.ToJson());
    EXPECT_EQ(lines[0][0], "Streak 0, best 1");
    EXPECT_EQ(lines[0][1], "Won 1 - Lost 1 - Drawn 0 of 2");
    // Medium has no games and is left out instead of showing 0/0.
    EXPECT_EQ(lines[0][2], "Easy 0/1   Hard 1/1 won");
    EXPECT_EQ(lines[2][1], "Cracked 1 of 2 codes");
    EXPECT_EQ(lines[2][2], "4.0 guesses a code, fewest 4");
    // Three and two stars earned, out of three for each of the two levels cleared.
    EXPECT_EQ(lines[3][1], "2 levels cleared, 5 of 6 stars");
    EXPECT_EQ(lines[3][2], "Fastest: Level 1 in 8.4 s");
    EXPECT_EQ(lines[4][1], "Best 100 - 2 rounds");

    // Two scores in four places: the empty places come first with height 0, and the rest are
    // scaled to the highest, 100 to 1 and 50 to 0.5.
    const std::vector<float> bars = StatisticsPanel::BarHeights(statistics.ToJson()["Plummet"]["recent"], 4);
    EXPECT_EQ(bars, (std::vector<float>{0, 0, 1.0f, 0.5f}));
}

}  // namespace
