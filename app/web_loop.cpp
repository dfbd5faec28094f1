#include "app/web_loop.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

#include "app/web_audio.h"
#include "app/web_native_feel.h"
#include "app/web_late_games.h"
#include "platform/audio/mixer.h"
#include "platform/audio/synth.h"

namespace {

struct WebLoop {
    std::unique_ptr<platform::Runtime> runtime;
    NativeFeel feel{*runtime};
    WebAudioOutput audio{runtime->GetMixer()};
    double lastMs = 0;
    long frames = 0;
    bool shown = false;  // a frame has been drawn
    WebFrameStats stats;
};

// A frame may spend this long making new pictures and texts; what is left waits for the next ones
// (see Runtime::LimitNewTexturesPerFrame), so a new scene on a slow phone comes up after a few short
// frames rather than one that holds the page for a third of a second.
constexpr double kNewTexturesPerFrameSeconds = 0.03;

WebLoop* loop = nullptr;

// The sounds are made once the first frame is up, one short piece at a time, each in a task of its own
// after a frame, so that neither a frame nor the start waits for all of them; a scene that wants one
// sooner makes the rest of it on the spot.
bool soundPieceQueued = false;
void MakeSoundPiece(void*) {
    soundPieceQueued = false;
    platform::SharedSoundSynthesis().Step();
}
void MakeSoundsBetweenFrames() {
    if (soundPieceQueued || platform::SharedSoundSynthesis().Done()) return;
    soundPieceQueued = true;
    emscripten_async_call(MakeSoundPiece, nullptr, 0);
}

void Frame(void*) {
    double now = emscripten_get_now();
    loop->audio.Pump();
    // Hidden, or without a drawing context: the game holds still until the page is back.
    if (!loop->feel.BeginFrame()) return;
    if (loop->feel.ResumedFromPause()) loop->lastMs = now - 1000.0 / 60.0;
    double seconds = loop->frames == 0 ? 1.0 / 60.0 : (now - loop->lastMs) / 1000.0;
    loop->lastMs = now;
    // A page has nothing to close: NativeFeel turns a request to quit into going home.
    loop->runtime->PollEvents();
    loop->feel.AfterEvents();
    uint64_t drawn = loop->runtime->DrawnFrames();
    loop->runtime->Tick(seconds);
    loop->feel.AfterTick(now, loop->runtime->DrawnFrames() != drawn);
    if (loop->shown) MakeSoundsBetweenFrames();
    double spent = emscripten_get_now() - now;
    loop->stats.frames++;
    loop->stats.totalMs += spent;
    loop->stats.maxMs = std::max(loop->stats.maxMs, spent);
    loop->stats.longestCountedSeconds =
        std::max(loop->stats.longestCountedSeconds, static_cast<double>(loop->runtime->engine.clock.unscaledDeltaTime));
    loop->frames++;
    if (!loop->shown && loop->runtime->DrawnFrames() > 0) {
        loop->shown = true;
        // The page's start-up figure: milliseconds from navigation to the first drawn frame.
        EM_ASM({ Module['pastimeFirstFrameMs'] = performance.now(); if (Module['onFirstFrame']) Module['onFirstFrame'](); });
        FetchGamesInBackground(loop->runtime->engine);  // the menu is up: now the games
    }
}

}  // namespace

void RunWebLoop(std::unique_ptr<platform::Runtime> runtime) {
    loop = new WebLoop{std::move(runtime)};  // kept for the life of the page
    loop->runtime->LimitNewTexturesPerFrame(kNewTexturesPerFrameSeconds);
    // 0 frames per second: the browser's animation frames pace the loop.
    emscripten_set_main_loop_arg(Frame, nullptr, 0, false);
}

WebFrameStats TakeWebFrameStats() {
    if (!loop) return {};
    return std::exchange(loop->stats, WebFrameStats{});
}

platform::Runtime* WebRuntime() { return loop ? loop->runtime.get() : nullptr; }
