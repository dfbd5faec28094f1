#include "shell/game_catalog.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"
#include "shell/menu_scene.h"
#include "shell/placeholder_scene.h"

const std::vector<GameInfo>& GameCatalog() {
    namespace palette = platform::ui::palette;
    using platform::SpriteShape;
    static const std::vector<GameInfo> games = {
        {1, "FourInARow", "Four in a Row", "Line up four to win", SpriteShape::IconFourInARow, palette::primary},
        {2, "TicTakToe", "Tic Tac Toe", "Outsmart the computer", SpriteShape::IconTicTacToe, palette::secondary},
        {3, "UnlockPuzzle", "Unlock Puzzle", "Crack the secret code", SpriteShape::IconCodeLock, palette::accent},
        {4, "PaintMaze", "Paint Maze", "Roll it, paint it all", SpriteShape::IconPaintMaze, palette::success},
        {5, "Plummet", "Plummet", "Fall, dodge, survive", SpriteShape::IconFallingBall, palette::danger},
    };
    return games;
}

void RegisterGameScenes(platform::Engine& engine,
                        const std::map<std::string, platform::SceneManager::Builder>& builders) {
    engine.scenes.AddScene("Menu", BuildMenuScene);
    for (const GameInfo& game : GameCatalog()) {
        auto found = builders.find(game.sceneName);
        if (found != builders.end()) {
            engine.scenes.AddScene(game.sceneName, found->second);
            continue;
        }
        engine.scenes.AddScene(game.sceneName, [title = game.title, icon = game.icon](platform::Engine& e) {
            BuildPlaceholderScene(e, title, icon);
        });
    }
}
