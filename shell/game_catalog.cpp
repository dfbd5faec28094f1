#include "shell/game_catalog.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/settings.h"
#include "platform/ui/ui_builder.h"
#include "shell/menu_scene.h"
#include "shell/placeholder_scene.h"

namespace {

// The stored progress: what a second copy of the app, or a second tab, may only raise.
constexpr const char* kMazeLevelKey = "level";
constexpr const char* kBestScoreKey = "BestScore";

// The paint maze's stored count of levels done: the player is on the next one. Brought into the
// range the maze itself holds (it stops one short of the largest int), so the card and the game agree.
std::string MazeProgress(const platform::Settings& settings) {
    const int done = std::clamp(settings.GetInt(kMazeLevelKey, 0), 0, std::numeric_limits<int>::max() - 1);
    return "Level " + std::to_string(done + 1);
}

// The falling ball's best score, once a round has set one.
std::string BallProgress(const platform::Settings& settings) {
    const int best = settings.GetInt(kBestScoreKey, 0);
    return best > 0 ? "Best " + std::to_string(best) : "";
}

}  // namespace

const std::vector<GameInfo>& GameCatalog() {
    namespace palette = platform::ui::palette;
    using platform::SpriteShape;
    static const std::vector<GameInfo> games = {
        {1, "FourInARow", "Four in a Row", "Line up four to win", SpriteShape::IconFourInARow, palette::primary},
        {2, "TicTakToe", "Tic Tac Toe", "Outsmart the computer", SpriteShape::IconTicTacToe, palette::secondary},
        {3, "UnlockPuzzle", "Unlock Puzzle", "Crack the secret code", SpriteShape::IconCodeLock, palette::accent},
        {4, "PaintMaze", "Paint Maze", "Roll it, paint it all", SpriteShape::IconPaintMaze, palette::success, MazeProgress},
        {5, "Plummet", "Plummet", "Fall, dodge, survive", SpriteShape::IconFallingBall, palette::danger, BallProgress},
    };
    return games;
}

void RegisterGameScenes(platform::Engine& engine,
                        const std::map<std::string, platform::SceneManager::Builder>& builders,
                        const std::set<std::string>& late) {
    engine.settings.SetMergeRule(kMazeLevelKey, platform::Settings::MergeRule::Highest);
    engine.settings.SetMergeRule(kBestScoreKey, platform::Settings::MergeRule::Highest);
    engine.scenes.AddScene("Menu", BuildMenuScene);
    for (const GameInfo& game : GameCatalog()) {
        auto found = builders.find(game.sceneName);
        if (found != builders.end()) {
            engine.scenes.AddScene(game.sceneName, found->second);
            continue;
        }
        if (late.contains(game.sceneName)) {
            engine.scenes.AddLateScene(game.sceneName);
            continue;
        }
        engine.scenes.AddScene(game.sceneName, [title = game.title, icon = game.icon](platform::Engine& e) {
            BuildPlaceholderScene(e, title, icon);
        });
    }
}
