/*
 * Counts every vibration request, then runs the installed callback, if any.
 */
#include "platform/device/device.h"

namespace platform {

void Handheld::Vibrate() {
    ++vibrations;
    if (vibrator) vibrator();
}

}  // namespace platform
