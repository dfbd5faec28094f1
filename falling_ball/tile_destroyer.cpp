#include "falling_ball/tile_destroyer.h"

#include "falling_ball/spawner.h"
#include "platform/core/engine.h"

void TileDestroyer::OnTriggerEnter(platform::SceneObject* other) {
    if (!other) return;
    Destroy(other);
    if (Plummet::Spawner* spawner = Plummet::Spawner::Instance.Get(GetEngine())) spawner->Spawn();
}
