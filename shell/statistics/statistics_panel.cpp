/*
 * Shows the player's statistics as text rows and a bar chart. Opening the panel calls Refresh,
 * which takes one JSON snapshot from Statistics and passes it through Lines for the text and
 * BarHeights for the chart. Those two are static and work only from the JSON given to them, while
 * Refresh writes their results into the interface parts and skips those whose handle is empty.
 */
#include "shell/statistics/statistics_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/scene_object.h"
#include "platform/core/tween.h"
#include "platform/ui/ui_tweens.h"
#include "shell/audio_manager.h"
#include "shell/statistics/statistics.h"

using namespace platform;
using json = platform::JsonValue;

namespace {

int Count(const json& object, const char* key) { return static_cast<int>(object[key].Int()); }

std::string N(int value) { return std::to_string(value); }

std::string StreakLine(const json& game) {
    const int streak = Count(game, "streak"), best = Count(game, "bestStreak");
    // A running streak always raises the best to at least its own length, so a best of 0 means
    // there has been no streak to show.
    if (best == 0) return "";
    return "Streak " + N(streak) + ", best " + N(best);
}

std::string Results(const json& game) {
    return "Won " + N(Count(game, "won")) + " - Lost " + N(Count(game, "lost")) + " - Drawn " + N(Count(game, "drawn")) +
           " of " + N(Count(game, "played"));
}

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

}  // namespace

std::array<std::array<std::string, 3>, StatisticsPanel::kRows> StatisticsPanel::Lines(const json& all) {
    // The row order is fixed by these indices and must match the order in which the rows member is
    // filled. Each row starts with the not-played text, which is replaced once its game has a
    // played count.
    std::array<std::array<std::string, 3>, kRows> lines;
    const std::string notYet = "Not played yet";

    const json& fiar = all["FourInARow"];
    lines[0] = {StreakLine(fiar), notYet, ""};
    if (Count(fiar, "played") > 0) {
        std::string levels;
        for (const char* name : {"easy", "medium", "hard"}) {
            const json& level = fiar["byDifficulty"][name];
            if (Count(level, "played") == 0) continue;
            std::string title = name;
            // Capitalises by ASCII arithmetic, "easy" to "Easy", which holds only for names
            // starting with a lowercase letter.
            title[0] = static_cast<char>(title[0] - 'a' + 'A');
            if (!levels.empty()) levels += "   ";
            // Builds won over played for each difficulty tried, for example "Easy 3/5   Hard 0/2",
            // with " won" added at the end.
            levels += title + " " + N(Count(level, "won")) + "/" + N(Count(level, "played"));
        }
        lines[0][1] = Results(fiar);
        lines[0][2] = levels.empty() ? "" : levels + " won";
    }

    const json& ttt = all["TicTakToe"];
    lines[1] = {StreakLine(ttt), notYet, ""};
    if (Count(ttt, "played") > 0) {
        lines[1][1] = Results(ttt);
        // The percentage is whole-number division, so 2 wins in 3 games show as 66%. Zero wins get
        // an encouraging line instead of 0%.
        lines[1][2] = Count(ttt, "won") == 0 ? "The computer is tough: keep at it!"
                                             : "You won " + N(Count(ttt, "won") * 100 / Count(ttt, "played")) + "% of games";
    }

    const json& code = all["UnlockPuzzle"];
    lines[2] = {StreakLine(code), notYet, ""};
    if (Count(code, "played") > 0) {
        lines[2][1] = "Cracked " + N(Count(code, "cracked")) + " of " + N(Count(code, "played")) + " codes";
        if (Count(code, "cracked") > 0) {
            char average[48];
            std::snprintf(average, sizeof average, "%.1f guesses a code", code["averageGuesses"].Number());
            std::string fewest;
            for (auto& [guesses, n] : code["codesByGuesses"].GetMembers()) {
                // The labels are compared as numbers, since as text "10" would sort before "9".
                // For the last label, "12+", atoi stops at the plus sign and gives 12.
                const int g = std::atoi(guesses.c_str());
                if (n.Int() > 0 && (fewest.empty() || g < std::atoi(fewest.c_str()))) fewest = guesses;
            }
            lines[2][2] = std::string(average) + ", fewest " + fewest;
        }
    }

    const json& maze = all["PaintMaze"];
    lines[3] = {StreakLine(maze), notYet, ""};
    if (Count(maze, "played") > 0) {
        int stars = 0, levels = 0;
        double fastest = 0;
        std::string fastestLevel;
        for (auto& [level, entry] : maze["levels"].GetMembers()) {
            // Levels that only ever timed out are listed too, but must not count as cleared or
            // raise the number of possible stars.
            if (Count(entry, "cleared") == 0) continue;
            ++levels;
            stars += Count(entry, "stars");
            const double seconds = entry["bestSeconds"].Number();
            // A level without a recorded time reads as 0 and is passed over, otherwise it would
            // always be the fastest.
            if (seconds > 0 && (fastestLevel.empty() || seconds < fastest)) fastest = seconds, fastestLevel = level;
        }
        // Possible stars count three for each cleared level, so 4 levels with 10 stars read "4
        // levels cleared, 10 of 12 stars".
        lines[3][1] = N(levels) + (levels == 1 ? " level" : " levels") + " cleared, " + N(stars) + " of " + N(3 * levels) + " stars";
        lines[3][2] = fastestLevel.empty() ? "Out of time " + N(Count(maze, "timedOut")) + (Count(maze, "timedOut") == 1 ? " time" : " times")
                                           : "Fastest: Level " + fastestLevel + " in " + Seconds(fastest);
        // The maze of the day, once played, speaks of its run of days.
        const json& daily = maze["daily"];
        // Replaces the fastest-level or out-of-time line set just above, so this check has to come
        // after it.
        if (daily.Contains("lastDate")) {
            const int days = Count(daily, "streak");
            lines[3][2] = "Daily maze: " + N(days) + (days == 1 ? " day" : " days") + " in a row";
            if (daily.Contains("lastDateBestSeconds"))
                lines[3][2] += ", " + Seconds(daily["lastDateBestSeconds"].Number());
        }
    }

    const json& ball = all["Plummet"];
    lines[4] = {StreakLine(ball), notYet, ""};
    if (Count(ball, "played") > 0) {
        lines[4][1] = "Best " + N(Count(ball, "best")) + " - " + N(Count(ball, "played")) +
                      (Count(ball, "played") == 1 ? " round" : " rounds");
        lines[4][2] = "Your last rounds";
    }
    return lines;
}

std::vector<float> StatisticsPanel::BarHeights(const json& recent, size_t slots) {
    std::vector<float> heights(slots, 0.0f);
    if (!recent.IsList() || recent.Size() == 0) return heights;
    // Starts at 1 so that a list of zeros does not divide by zero. The maximum covers the whole
    // list, including scores too old to get a slot.
    int top = 1;
    for (const json& score : recent.GetItems()) top = std::max(top, static_cast<int>(score.Int()));
    // The newest score stands in the last slot; older ones to its left.
    const size_t shown = std::min(slots, recent.Size());
    for (size_t i = 0; i < shown; ++i) {
        const int score = static_cast<int>(recent[recent.Size() - shown + i].Int());
        // Scores 5, 20 and 10 in four slots give 0, 0.25, 1 and 0.5: the empty slot is on the left
        // and the newest score on the right.
        heights[slots - shown + i] = static_cast<float>(score) / static_cast<float>(top);
    }
    return heights;
}

void StatisticsPanel::Start() {
    if (SceneObject* shown = panel.Get()) shown->SetActive(false);
    if (Button* open = btnStatistics.Get()) open->onClick.AddListener(this, [this] { Open(); });
    if (Button* close = btnClose.Get()) close->onClick.AddListener(this, [this] { Close(); });
}

void StatisticsPanel::Open() {
    // Filled in before the panel is activated, so it never appears with the values of the last
    // opening.
    Refresh();
    if (SceneObject* shown = panel.Get()) shown->SetActive(true);
    if (RectTransform* background = face.Get()) {
        // Set back to the small size at each opening, because the last animation left the face at
        // full size. OutBack runs slightly past 1 before settling.
        background->localScale = Vec3(0.85f, 0.85f, 1);
        ScaleTo(background, Vec3(1, 1, 1), 0.25f).SetEase(Ease::OutBack);
    }
    PlayClickSound(GetEngine());
}

void StatisticsPanel::Close() {
    if (SceneObject* shown = panel.Get()) shown->SetActive(false);
    PlayClickSound(GetEngine());
}

void StatisticsPanel::Refresh() {
    const json all = Statistics::Of(GetEngine()).ToJson();
    const auto lines = Lines(all);
    for (int i = 0; i < kRows; ++i) {
        if (Text* text = rows[i].streak.Get()) text->text = lines[i][0];
        if (Text* text = rows[i].first.Get()) text->text = lines[i][1];
        if (Text* text = rows[i].second.Get()) text->text = lines[i][2];
    }
    // Asking for as many slots as there are bars keeps the two lists the same length, so one index
    // serves both below.
    const std::vector<float> heights = BarHeights(all["Plummet"]["recent"], bars.size());
    for (size_t i = 0; i < bars.size(); ++i) {
        Image* bar = bars[i].Get();
        if (!bar) continue;
        // Hides empty slots and rounds that scored 0 alike, so the minimum height below shows only
        // for scores above 0. A share of 0.05 would be 7.5 units and is raised to 12, while 0.5
        // gives 75.
        bar->gameObject()->SetActive(heights[i] > 0);
        // A sliver at least, so a round of a few points still shows.
        bar->rectTransform()->sizeDelta.y = std::max(12.0f, heights[i] * kChartHeight);
    }
}
