/*
 * Sets the target's active flag to the opposite of the condition.
 */
#include "shell/hide_while.h"

void HideWhile::LateUpdate() {
    platform::SceneObject* object = target.Get();
    if (!object || !condition) return;
    bool show = !condition();
    if (object->activeSelf() != show) object->SetActive(show);
}
