#pragma once

namespace platform {
class Engine;
}

// Starts fetching the games' module (pastime_games.wasm) in the background, once: called after the
// menu's first frame. When it arrives, its scenes fill in their places in the scene list (a tap that
// came first opens its game then); when a fetch fails, one line says so, a load waiting for it is
// dropped so the menu shows again, and the fetch is tried again a little later.
void FetchGamesInBackground(platform::Engine& engine);
