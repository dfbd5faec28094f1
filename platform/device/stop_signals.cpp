#include "platform/device/stop_signals.h"

#include <atomic>
#include <csignal>

#ifndef __EMSCRIPTEN__
#include <SDL.h>
#include <pthread.h>

#include <thread>
#endif

namespace platform {

namespace {
// 0 while no stop signal came, the first one's number once one did, kClosed once Block() said no more
// are taken. One word, so that "counted or not taken at all" is decided by a single exchange.
constexpr int kClosed = -1;
std::atomic<int> state{0};

void Note(int signal) {
    int open = 0;
    state.compare_exchange_strong(open, signal);
}

void OnStopSignal(int signal) { Note(signal); }

#ifndef __EMSCRIPTEN__
sigset_t StopSet() {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGHUP);
    return stops;
}

// The one thread that takes the stop signals, in the order the kernel queued them: handlers running on
// several threads at once could note a later signal before an earlier one. It then posts the window's
// quit event, waking a window asleep in the event queue so it closes as on a normal quit.
void TakeStopSignals(sigset_t stops) {
    for (;;) {
        int signal = 0;
        if (sigwait(&stops, &signal) != 0) continue;
        Note(signal);
        if (SDL_WasInit(SDL_INIT_EVENTS)) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }
}
#endif
}  // namespace

void StopSignals::Install() {
    // A handler in place keeps SDL's own out; with the signals held below, it only runs on a thread that
    // a library started with them open.
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);  // the terminal closed: stop and save as for the others
#ifndef __EMSCRIPTEN__
    static bool started = false;
    if (started) return;
    started = true;
    // Held on this thread before any other starts, so every later thread (SDL's among them) holds them
    // too and the taking thread alone receives them.
    const sigset_t stops = StopSet();
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    std::thread(TakeStopSignals, stops).detach();
#endif
}

void StopSignals::Block() {
    int open = 0;
    state.compare_exchange_strong(open, kClosed);
#ifndef __EMSCRIPTEN__
    const sigset_t stops = StopSet();
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
#endif
}

void StopSignals::IgnoreBrokenPipe() { std::signal(SIGPIPE, SIG_IGN); }

int StopSignals::Received() {
    const int signal = state.load();
    return signal > 0 ? signal : 0;
}

const char* StopSignals::NameOf(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
        default: return "a signal";
    }
}

}  // namespace platform
