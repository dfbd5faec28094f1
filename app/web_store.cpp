// What the page's stored files ask of the running app (web/stored_files.js): how two tabs' copies of
// the settings file become one, by the settings' own merge rules.
#include <emscripten.h>

#include <string>

#include "app/web_loop.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* pastime_merge_stored(const char* base, const char* ours, const char* theirs) {
    static std::string merged;
    platform::Runtime* runtime = WebRuntime();
    merged = runtime ? runtime->engine.settings.MergeTexts(base ? base : "", ours ? ours : "", theirs ? theirs : "") : "";
    return merged.c_str();
}
