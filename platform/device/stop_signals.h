#pragma once

namespace platform {

// SIGINT and SIGTERM as a request to stop, for runs that step frames themselves (scripts, the monkey)
// and so never read the window's quit event. Install before the window system starts: SDL then keeps
// its own handlers, which only post that event, out.
class StopSignals {
public:
    static void Install();
    // The signal that asked to stop, or 0.
    static int Received();
    static const char* NameOf(int signal);
};

}  // namespace platform
