#include "shell/game_catalog.h"

#include "platform/ui/ui_builder.h"

const std::vector<GameInfo>& GameCatalog() {
    namespace palette = platform::ui::palette;
    using platform::SpriteShape;
    static const std::vector<GameInfo> games = {
        {1, "Four in a Row", "Line up four before the computer does", SpriteShape::IconFourInARow, palette::primary},
        {2, "Tic Tac Toe", "Three in a row against a sharp opponent", SpriteShape::IconTicTacToe, palette::secondary},
        {3, "Unlock Puzzle", "Crack the four-digit code", SpriteShape::IconCodeLock, palette::accent},
        {4, "Paint Maze", "Roll the ball, paint every tile", SpriteShape::IconPaintMaze, palette::success},
        {5, "Plummet", "Fall through the bars, dodge the spikes", SpriteShape::IconFallingBall, palette::danger},
    };
    return games;
}
