#pragma once

#include <cstdint>

namespace platform {

class Engine;
class Renderer;

// Draws the 3D world from the engine's first enabled camera over the whole window: the camera's
// clear colour if it has one (else the background already drawn stays), then the pieces back to front.
// Draw it after BeginFrame and before the canvases. False when there is no camera.
bool DrawWorld(Engine& engine, Renderer& renderer);
// The same in two steps, so a frame can tell whether the world it would draw changed: builds the
// triangles (false when there is no camera), then draws what was built.
bool BuildWorldTriangles(Engine& engine, Renderer& renderer);
void DrawBuiltWorld(Engine& engine, Renderer& renderer);
// Stays the same while the built world would draw the same triangles.
uint64_t BuiltWorldSignature(Engine& engine);

}  // namespace platform
