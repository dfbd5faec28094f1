#pragma once

namespace platform {
class Engine;
class SceneObject;
}

class MazeHint;

// The hint button under the maze while a level is played, the world arrow it places beside the ball,
// and the "Hint used" tag by the stars of the completed panel (`completePanel`).
MazeHint* BuildMazeHint(platform::Engine& engine, platform::SceneObject* root, platform::SceneObject* completePanel);
