#pragma once

#include <memory>

#include "platform/runtime/runtime.h"

// The browser's frame loop: the browser calls the same Runtime::Tick from its animation callback
// (emscripten_set_main_loop). Returns at once; the runtime lives as long as the page.
void RunWebLoop(std::unique_ptr<platform::Runtime> runtime);

// The running app of the page, for the page's own probes; null before RunWebLoop.
platform::Runtime* WebRuntime();

// The app's own work per frame (events and Tick), summed since the last TakeWebFrameStats.
struct WebFrameStats {
    long frames = 0;
    double totalMs = 0;
    double maxMs = 0;
    double longestCountedSeconds = 0;  // the longest frame time the game counted
};
WebFrameStats TakeWebFrameStats();
