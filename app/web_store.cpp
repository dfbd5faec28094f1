// What the page's stored files ask of the running app (web/stored_files.js): how two tabs' copies of
// the settings file, or of the statistics, become one, by that file's own merge rules.
#include <emscripten.h>

#include <string>

#include "app/web_loop.h"
#include "shell/statistics/statistics.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* pastime_merge_stored(const char* file, const char* base, const char* ours,
                                                                 const char* theirs) {
    static std::string merged;
    merged.clear();
    platform::Runtime* runtime = WebRuntime();
    const std::string name = file ? file : "";
    const std::string b = base ? base : "", o = ours ? ours : "", t = theirs ? theirs : "";
    if (runtime && name == StatsFile::kFileName) merged = Statistics::Of(runtime->engine).MergeTexts(b, o, t);
    else if (runtime && name == "settings.json") merged = runtime->engine.settings.MergeTexts(b, o, t);
    return merged.c_str();
}
