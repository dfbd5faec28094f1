/*
 * Ties three switches to the accessibility settings in both directions: a flip goes out through
 * access_settings, and each enabling brings the values in force back from Accessibility. A switch
 * whose handle gives null is passed over.
 */
#include "shell/access_toggles.h"

#include "platform/core/accessibility.h"
#include "platform/core/engine.h"
#include "shell/access_settings.h"

using namespace platform;

void AccessToggles::Start() {
    if (Toggle* motion = toggleReducedMotion.Get())
        motion->onValueChanged.AddListener(this, [this](bool on) { access_settings::SetReducedMotion(GetEngine(), on); });
    if (Toggle* shapes = toggleColourShapes.Get())
        shapes->onValueChanged.AddListener(this, [this](bool on) { access_settings::SetColourShapes(GetEngine(), on); });
    if (Toggle* larger = toggleLargerText.Get())
        larger->onValueChanged.AddListener(this, [this](bool on) { access_settings::SetLargerText(GetEngine(), on); });
}

void AccessToggles::OnEnable() {
    // Set without notifying, since otherwise showing a value would run the listener from Start and
    // store it as a choice.
    if (Toggle* motion = toggleReducedMotion.Get())
        motion->SetIsOnWithoutNotify(Accessibility::Of(GetEngine()).reducedMotion);
    if (Toggle* shapes = toggleColourShapes.Get()) shapes->SetIsOnWithoutNotify(Accessibility::Of(GetEngine()).colourShapes);
    if (Toggle* larger = toggleLargerText.Get()) larger->SetIsOnWithoutNotify(Accessibility::Of(GetEngine()).largerText);
}
