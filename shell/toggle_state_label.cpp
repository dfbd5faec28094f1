/*
 * Polls the toggle on every LateUpdate, so changes made without notification reach the label too.
 */
#include "shell/toggle_state_label.h"

#include "platform/core/scene_object.h"

using namespace platform;

void ToggleStateLabel::LateUpdate() {
    Toggle* watched = toggle.Get();
    Text* label = GetComponent<Text>();
    if (!watched || !label) return;
    const std::string& wanted = watched->isOn() ? onText : offText;
    if (label->text != wanted) label->text = wanted;
}
