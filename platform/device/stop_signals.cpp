#include "platform/device/stop_signals.h"

#include <csignal>

namespace platform {

namespace {
volatile std::sig_atomic_t received = 0;

void OnStopSignal(int signal) { received = signal; }
}  // namespace

void StopSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignals::Received() { return received; }

const char* StopSignals::NameOf(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "a signal";
    }
}

}  // namespace platform
