#include "platform/device/stop_signals.h"

#include <csignal>

#ifndef __EMSCRIPTEN__
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#endif

namespace platform {

namespace {
volatile std::sig_atomic_t received = 0;

#ifndef __EMSCRIPTEN__
int wakePipe[2] = {-1, -1};

// Posts the window's quit event once a signal came, so that a window asleep in the event queue wakes
// and closes as on a normal quit. Not done in the handler: SDL's queue is not safe to touch there.
void WakeTheWindowOnASignal() {
    char byte = 0;
    while (::read(wakePipe[0], &byte, 1) < 0 && errno == EINTR) {
    }
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}
#endif

void OnStopSignal(int signal) {
    if (!received) received = signal;
#ifndef __EMSCRIPTEN__
    const char byte = 1;
    if (wakePipe[1] >= 0 && ::write(wakePipe[1], &byte, 1) < 0) {
        // Nothing to do: the runs that poll Received() stop all the same.
    }
#endif
}
}  // namespace

void StopSignals::Install() {
#ifndef __EMSCRIPTEN__
    if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC) == 0) std::thread(WakeTheWindowOnASignal).detach();
#endif
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    // Each stop signal holds the other off while it is noted: two arriving together would otherwise be
    // handled the later one first, and the first one asked must be the one reported.
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGHUP);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);  // the terminal closed: stop and save as for the others
}

void StopSignals::Block() {
    sigset_t stops;
    sigemptyset(&stops);
    const int signals[] = {SIGINT, SIGTERM, SIGHUP};
    for (int signal : signals) sigaddset(&stops, signal);
    sigprocmask(SIG_BLOCK, &stops, nullptr);
}

void StopSignals::IgnoreBrokenPipe() { std::signal(SIGPIPE, SIG_IGN); }

int StopSignals::Received() { return received; }

const char* StopSignals::NameOf(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
        default: return "a signal";
    }
}

}  // namespace platform
