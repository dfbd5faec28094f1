#pragma once

namespace platform {

// SIGINT, SIGTERM and SIGHUP as a request to stop, the same for every kind of run. Install before the window
// system or any other thread starts: the signals are then held on every thread but one that takes them
// in the order they came, and SDL finds a handler in place and keeps its own out. The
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
