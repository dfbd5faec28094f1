#include "platform/device/stop_signals.h"

#include <csignal>

namespace platform {

namespace {
volatile std::sig_atomic_t received = 0;
struct sigaction previous[2];  // SIGINT's, SIGTERM's

void OnStopSignal(int signal) {
    if (!received) received = signal;
    const struct sigaction& before = previous[signal == SIGINT ? 0 : 1];
    if (!(before.sa_flags & SA_SIGINFO) && before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN &&
        before.sa_handler != OnStopSignal)
        before.sa_handler(signal);
}
}  // namespace

void StopSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous[0]);
    sigaction(SIGTERM, &action, &previous[1]);
}

void StopSignals::IgnoreBrokenPipe() { std::signal(SIGPIPE, SIG_IGN); }

int StopSignals::Received() { return received; }

const char* StopSignals::NameOf(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "a signal";
    }
}

}  // namespace platform
