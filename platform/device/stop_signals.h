#pragma once

namespace platform {

// SIGINT and SIGTERM as a request to stop, the same for every kind of run. Install before the window
// system starts, so that no signal finds another handler in place (SDL then keeps its own out). The
// signal is noted for Received(), which runs that step frames themselves (scripts, the monkey) and the
// window loop ask, and the window's quit event is posted, waking a window asleep in the event queue.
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
