#pragma once

namespace platform {

// SIGINT and SIGTERM as a request to stop, the same for every kind of run. Install once the window
// system has started: a handler it put in place (SDL's, which posts the window's quit event and so
// wakes a window sleeping in the event queue) is still called after the signal is noted. Runs that
// step frames themselves (scripts, the monkey) ask Received(); the window loop sees the quit event.
class StopSignals {
public:
    static void Install();
    // A reader that went away makes writes fail (EPIPE) instead of ending the process unannounced.
    static void IgnoreBrokenPipe();
    // The signal that asked to stop, or 0.
    static int Received();
    static const char* NameOf(int signal);
};

}  // namespace platform
