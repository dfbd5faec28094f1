#pragma once

namespace platform {
class Engine;
}

// Scene number 0: the loading bar, the game menu, the settings panel, the scene loader and the
// advertising manager.
void BuildMenuScene(platform::Engine& engine);
