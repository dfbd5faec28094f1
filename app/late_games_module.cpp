// The browser's games module: its one entry, called by the page's loader (web/late_games_library.js)
// once the module has arrived. It puts the assets it carries where the game looks for its packed
// assets, then fills in the games' places in the running engine's scene list.
#include <emscripten.h>

#include "app/late_assets.h"
#include "app/scene_list.h"

extern "C" EMSCRIPTEN_KEEPALIVE void pastime_provide_games(platform::Engine* engine) {
    UnpackLateAssets();
    ProvideGameScenes(*engine);
}
