/*
 * Keeps the engine's Accessibility flags and the stored settings in step. Load only reads, so the
 * system's wish is never saved as if the player had chosen it; each setter writes both places, so
 * the running app and a later Load agree.
 */
#include "shell/access_settings.h"

#include "platform/core/accessibility.h"
#include "platform/core/engine.h"

namespace access_settings {

void Load(platform::Engine& engine, bool systemAsksReducedMotion) {
    platform::Accessibility& access = platform::Accessibility::Of(engine);
    // The system's wish is only the fallback for an absent key: a stored 0 keeps motion on even
    // when the system asks for less.
    access.reducedMotion = engine.settings.GetInt(ReducedMotion, systemAsksReducedMotion ? 1 : 0) != 0;
    access.colourShapes = engine.settings.GetInt(ColourShapes, 0) != 0;
    access.largerText = engine.settings.GetInt(LargerText, 0) != 0;
}

void SetReducedMotion(platform::Engine& engine, bool on) {
    platform::Accessibility::Of(engine).reducedMotion = on;
    engine.settings.SetInt(ReducedMotion, on ? 1 : 0);
}

void SetColourShapes(platform::Engine& engine, bool on) {
    platform::Accessibility::Of(engine).colourShapes = on;
    engine.settings.SetInt(ColourShapes, on ? 1 : 0);
}

void SetLargerText(platform::Engine& engine, bool on) {
    platform::Accessibility::Of(engine).largerText = on;
    engine.settings.SetInt(LargerText, on ? 1 : 0);
}

}  // namespace access_settings
