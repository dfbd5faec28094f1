// The browser's games module: its entries, called by the page's loader (web/late_games_library.js) once
// the module has arrived, each in a task of its own. The first puts the assets it carries where the
// game looks for its packed assets; the second fills in the games' places in the running engine's
// scene list.
#include <emscripten.h>

#include "app/late_assets.h"
#include "app/scene_list.h"

extern "C" EMSCRIPTEN_KEEPALIVE void pastime_unpack_assets() { UnpackLateAssets(); }

extern "C" EMSCRIPTEN_KEEPALIVE void pastime_provide_games(platform::Engine* engine) { ProvideGameScenes(*engine); }
