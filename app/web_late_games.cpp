#include "app/web_late_games.h"

#include <emscripten.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"

extern "C" void pastime_fetch_games(platform::Engine* engine);  // web/late_games_library.js

namespace {
platform::Engine* fetching = nullptr;
}

void FetchGamesInBackground(platform::Engine& engine) {
    if (fetching) return;
    fetching = &engine;
    pastime_fetch_games(&engine);
}

// Called by the loader after a failed fetch, before it tries again.
extern "C" EMSCRIPTEN_KEEPALIVE void pastime_games_module_failed() {
    if (fetching && fetching->scenes.AbandonWaitingLoad())
        platform::Log::Write("The game could not be opened: its code has not arrived");
}
