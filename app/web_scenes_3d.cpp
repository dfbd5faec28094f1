#include "app/web_scenes_3d.h"

#include <emscripten.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"

extern "C" void pastime_fetch_3d_scenes(platform::Engine* engine);  // web/scenes_3d_library.js

namespace {
platform::Engine* fetching = nullptr;
}

void Fetch3DScenesInBackground(platform::Engine& engine) {
    if (fetching) return;
    fetching = &engine;
    pastime_fetch_3d_scenes(&engine);
}

// Called by the loader after a failed fetch, before it tries again.
extern "C" EMSCRIPTEN_KEEPALIVE void pastime_3d_failed() {
    if (fetching && fetching->scenes.AbandonWaitingLoad())
        platform::Log::Write("The game could not be opened: its code has not arrived");
}
