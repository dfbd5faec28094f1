#include "shell/game_catalog.h"

#include "platform/ui/ui_builder.h"

const std::vector<GameInfo>& GameCatalog() {
    namespace palette = platform::ui::palette;
    using platform::SpriteShape;
    static const std::vector<GameInfo> games = {
        {1, "Four in a Row", "Line up four to win", SpriteShape::IconFourInARow, palette::primary},
        {2, "Tic Tac Toe", "Outsmart the computer", SpriteShape::IconTicTacToe, palette::secondary},
        {3, "Unlock Puzzle", "Crack the secret code", SpriteShape::IconCodeLock, palette::accent},
        {4, "Paint Maze", "Roll it, paint it all", SpriteShape::IconPaintMaze, palette::success},
        {5, "Plummet", "Fall, dodge, survive", SpriteShape::IconFallingBall, palette::danger},
    };
    return games;
}
