/*
 * Listens for control presses and asks for the vibration setting at each one, so the setting is
 * not remembered here.
 */
#include "shell/tap_tick.h"

#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/ui/controls.h"
#include "shell/app_delegate.h"

using namespace platform;

TapTick::TapTick(Engine& engine) {
    engine.Extension<ControlPresses>().onPress.AddListener(&lifetime, [&engine] {
        if (AppDelegate::SharedManager(engine).GetVibrationStatus()) engine.Extension<Handheld>().Tick();
    });
}
