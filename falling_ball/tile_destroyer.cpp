/*
 * Destroys what enters the trigger and asks the spawner for a bar, remembering root objects so
 * that one arriving in pieces is replaced once.
 */
#include "falling_ball/tile_destroyer.h"

#include <algorithm>

#include "falling_ball/spawner.h"
#include "platform/core/engine.h"

void TileDestroyer::OnTriggerEnter(platform::SceneObject* other) {
    if (!other) return;
    platform::SceneObject* whole = other;
    while (whole->Parent()) whole = whole->Parent();
    std::erase_if(replaced, [](const platform::Handle<platform::SceneObject>& h) { return !h; });
    const auto known = std::find_if(replaced.begin(), replaced.end(),
                                    [whole](const platform::Handle<platform::SceneObject>& h) { return h.Get() == whole; });
    const bool alreadyReplaced = known != replaced.end();
    // If a heart enters first, its bar is recorded and replaced; when the bar follows, the record
    // goes and no second bar spawns.
    if (whole == other && alreadyReplaced) replaced.erase(known);
    if (whole != other && !alreadyReplaced) replaced.emplace_back(whole);
    Destroy(other);
    if (alreadyReplaced) return;
    if (Plummet::Spawner* spawner = Plummet::Spawner::Instance.Get(GetEngine())) spawner->Spawn();
}
