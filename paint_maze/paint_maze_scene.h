#pragma once

#include <vector>

#include "paint_maze/level.h"

namespace platform {
class Engine;
}

// The scene "PaintMaze": the maze of the stored level, the ball, the camera and light, the level's
// panels and the top bar. The levels are those of the level files, or the given ones.
void BuildPaintMazeScene(platform::Engine& engine);
void BuildPaintMazeScene(platform::Engine& engine, const std::vector<PM::Level>& levels);
