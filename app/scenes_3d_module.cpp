// The browser's 3D module: its one entry, called by the page's loader (web/scenes_3d_library.js) once
// the module has arrived, fills in the 3D games' places in the running engine's scene list.
#include <emscripten.h>

#include "app/scene_list.h"

extern "C" EMSCRIPTEN_KEEPALIVE void pastime_provide_3d_scenes(platform::Engine* engine) { Provide3DScenes(*engine); }
