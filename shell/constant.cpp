/*
 * Switches whole lists of objects on or off. The four public functions differ only in list type
 * and flag, and each passes its list to the matching SetAll.
 */
#include "shell/constant.h"

#include "platform/core/scene_object.h"

namespace {

// Only null is passed over, so the other pointers must still point to live objects.
void SetAll(const std::vector<platform::SceneObject*>& objects, bool on) {
    for (platform::SceneObject* object : objects)
        if (object) object->SetActive(on);
}

// Each handle is resolved at its own turn, so an object that is gone by then is skipped.
void SetAll(const std::vector<platform::Handle<platform::SceneObject>>& objects, bool on) {
    for (const auto& handle : objects)
        if (platform::SceneObject* object = handle.Get()) object->SetActive(on);
}

}  // namespace

void Constant::SetActiveFalse(const std::vector<platform::SceneObject*>& objects) { SetAll(objects, false); }
void Constant::SetActiveTrue(const std::vector<platform::SceneObject*>& objects) { SetAll(objects, true); }
void Constant::SetActiveFalse(const std::vector<platform::Handle<platform::SceneObject>>& objects) {
    SetAll(objects, false);
}
void Constant::SetActiveTrue(const std::vector<platform::Handle<platform::SceneObject>>& objects) {
    SetAll(objects, true);
}
