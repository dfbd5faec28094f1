/*
 * Counts each request, then forwards it to any installed callback.
 */
#include "platform/device/device.h"

namespace platform {

void Handheld::Vibrate() {
    ++vibrations;
    // Calling an empty std::function would throw.
    if (vibrator) vibrator();
}

void Handheld::Tick() {
    ++ticks;
    if (ticker) ticker();
}

}  // namespace platform
