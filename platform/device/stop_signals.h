#pragma once

namespace platform {

// SIGINT, SIGTERM and SIGHUP as a request to stop, the same for every kind of run. Install before the window
// system starts, so that no signal finds another handler in place (SDL then keeps its own out). The
// signal is noted for Received(), which runs that step frames themselves (scripts, the monkey) and the
// window loop ask, and the window's quit event is posted, waking a window asleep in the event queue.
class StopSignals {
public:
    static void Install();
    // Takes no more stop signals (they stay pending and die with the process): for the run's last
    // look at Received(), so a signal is either counted in the exit code or not taken at all.
    static void Block();
    // A reader that went away makes writes fail (EPIPE) instead of ending the process unannounced.
    static void IgnoreBrokenPipe();
    // The signal that asked to stop, or 0.
    static int Received();
    static const char* NameOf(int signal);
};

}  // namespace platform
