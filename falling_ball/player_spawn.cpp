/*
 * Runs the respawn wait as a coroutine and keeps its due time beside it, so the time left can be
 * read meanwhile.
 */
#include "falling_ball/player_spawn.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/transform.h"

using namespace platform;

void PlayerSpawn::Awake() { Instance.Replace(this); }

void PlayerSpawn::SpawnPlayer() {
    waiting = true;
    dueAt = GetEngine().clock.time + respawnWait;
    StartCoroutine(SpawnWait());
}

// Ordered at 10 s, the ball is due at 12, so 11.5 gives 0.5; the clamp keeps a late frame from
// giving a negative time.
float PlayerSpawn::SecondsToRespawn() const {
    return waiting ? static_cast<float>(std::max(0.0, dueAt - GetEngine().clock.time)) : 0.0f;
}

Routine PlayerSpawn::SpawnWait() {
    co_await WaitForSeconds(respawnWait);
    waiting = false;
    if (playerPrefabs) Instantiate(playerPrefabs, transform()->GetPosition(), transform()->GetRotation());
}
