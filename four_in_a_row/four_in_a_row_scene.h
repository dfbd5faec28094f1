#pragma once

namespace platform {
class Engine;
}

// Builds the four-in-a-row scene: the board with its cells, column buttons and drop positions, the
// turn and result lines, the game's menu and difficulty panel, the board-colour drawer and the
// table services.
void BuildFourInARowScene(platform::Engine& engine);
