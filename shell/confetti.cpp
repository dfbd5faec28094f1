/*
 * Sets up a particle emitter with automatic start, looping and steady rate all switched off, so
 * that it waits for a burst to be asked for, coloured from the app's palette plus white.
 */
#include "shell/confetti.h"

#include "platform/ui/ui_builder.h"

using namespace platform;
using namespace platform::ui;

ScreenParticles* CreateConfetti(SceneObject* canvas, float x, float y) {
    SceneObject* object = CreateUIObject("Confetti", canvas);
    Place(object, x, y, 10, 10);
    auto* confetti = object->AddComponent<ScreenParticles>();
    confetti->playOnAwake = false;
    confetti->looping = false;
    confetti->rateOverTime = 0;
    confetti->spreadAngle = 50;
    confetti->palette = {palette::primary, palette::secondary, palette::accent, palette::success, Color(1, 1, 1, 1)};
    return confetti;
}
