// The browser's games module: its entries, called by the page's loader (web/late_games_library.js) once
// the module has arrived, in tasks of their own. The first puts the assets it carries where the game
// looks for its packed assets, a few at a time; the second fills in the games' places in the running
// engine's scene list.
#include <emscripten.h>

#include "app/late_assets.h"
#include "app/scene_list.h"

extern "C" EMSCRIPTEN_KEEPALIVE int pastime_unpack_assets(int first, double budgetMs) { return UnpackLateAssets(first, budgetMs); }

extern "C" EMSCRIPTEN_KEEPALIVE void pastime_provide_games(platform::Engine* engine) { ProvideGameScenes(*engine); }
