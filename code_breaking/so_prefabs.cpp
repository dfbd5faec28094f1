/*
 * Instantiates a template on the parent's own engine, after checking that both exist.
 */
#include "code_breaking/so_prefabs.h"

platform::SceneObject* SO_Prefabs::LoadUIprefab(const platform::Prefab& objectName,
                                                platform::SceneObject* parent) const {
    if (!objectName || !parent) return nullptr;
    return parent->GetEngine().Instantiate(objectName, parent);
}
