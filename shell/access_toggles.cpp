#include "shell/access_toggles.h"

#include "platform/core/accessibility.h"
#include "platform/core/engine.h"
#include "shell/access_settings.h"

using namespace platform;

void AccessToggles::Start() {
    if (Toggle* motion = toggleReducedMotion.Get())
        motion->onValueChanged.AddListener(this, [this](bool on) { access_settings::SetReducedMotion(GetEngine(), on); });
}

void AccessToggles::OnEnable() {
    if (Toggle* motion = toggleReducedMotion.Get())
        motion->SetIsOnWithoutNotify(Accessibility::Of(GetEngine()).reducedMotion);
}
