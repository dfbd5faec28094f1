#pragma once

namespace platform {
class Engine;
}

// Builds the code-breaking puzzle ("UnlockPuzzle"): the lock with its four wheels, the submit button,
// the attempt history and the two result panels.
void BuildCodeBreakingScene(platform::Engine& engine);
