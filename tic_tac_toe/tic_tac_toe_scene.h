#pragma once

namespace platform {
class Engine;
}

// Builds the scene "TicTakToe": the board with its nine cells, the game's menu, the turn and
// result texts and the game-over panel.
void BuildTicTacToeScene(platform::Engine& engine);
