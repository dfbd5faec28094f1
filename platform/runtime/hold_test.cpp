/*
 * Sends a Runtime pairs of window events through SDL's queue and checks that it is held between
 * the two, then how far the engine clock moves once it is back. Each push is followed by
 * PollEvents, after which Held is read. Each pair has a Runtime of its own.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/runtime/runtime.h"

using namespace platform;

namespace {

// SDL copies the event into its queue, so the local one may end with this call.
void PushWindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&event);
}

struct Case {
    const char* name;
    SDL_WindowEventID away;
    SDL_WindowEventID back;
};

// However long the window was away, the frame after counts one frame of game time; the frames after
// that count what they measured again.
TEST(RuntimeHold, TimeWhileMinimisedOrHiddenCountsOneFrame) {
    for (const Case& c : {Case{"minimised and restored", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                          Case{"hidden and shown", SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
                          Case{"minimised and maximised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED}}) {
        RuntimeOptions options;
        options.dataDir = std::filesystem::temp_directory_path() / ("pastime-hold-" + std::to_string(::getpid()));
        Runtime runtime(options);
        runtime.PollEvents();
        runtime.Tick(kFrameSeconds);
        EXPECT_FALSE(runtime.Held()) << c.name;

        PushWindowEvent(c.away);
        runtime.PollEvents();
        EXPECT_TRUE(runtime.Held()) << c.name;
        PushWindowEvent(c.back);
        runtime.PollEvents();
        EXPECT_FALSE(runtime.Held()) << c.name;

        const double before = runtime.engine.clock.time;
        // Four seconds stand for the time away, yet the clock may advance by kFrameSeconds only.
        runtime.Tick(4.0);
        EXPECT_NEAR(runtime.engine.clock.time - before, kFrameSeconds, 1e-6) << c.name;
        // Counted in full again: measured from before, the clock stands at kFrameSeconds + 0.1.
        runtime.Tick(0.1);
        EXPECT_NEAR(runtime.engine.clock.time - before, kFrameSeconds + 0.1, 1e-5) << c.name;
        runtime.engine.settings = Settings();
        std::error_code ignored;
        // Errors go into the code instead of being thrown.
        std::filesystem::remove_all(options.dataDir, ignored);
    }
}

}  // namespace
