#pragma once

namespace platform {

class Engine;
class Renderer;

// Draws the 3D world from the engine's first enabled camera over the whole window: the camera's
// clear colour if it has one (else the background already drawn stays), then the pieces back to front.
// Draw it after BeginFrame and before the canvases. False when there is no camera.
bool DrawWorld(Engine& engine, Renderer& renderer);

}  // namespace platform
