#pragma once

namespace platform {
class Engine;
}

// Starts fetching the 3D games' module (pastime3d.wasm) in the background, once: called after the
// menu's first frame. When it arrives, its scenes fill in their places in the scene list (a tap that
// came first opens its game then); when a fetch fails, one line says so, a load waiting for it is
// dropped so the menu shows again, and the fetch is tried again a little later.
void Fetch3DScenesInBackground(platform::Engine& engine);
