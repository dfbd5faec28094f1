#pragma once

namespace platform {
class Engine;
}

// Builds the falling ball ("Plummet"): the shaft with its walls, the starting bars and the ball, the
// scrolling camera with the hazard ceiling and the destroyer above the view, and the screens.
void BuildFallingBallScene(platform::Engine& engine);
