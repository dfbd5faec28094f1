/*
 * Delays the new ball in a coroutine on this component, not on the dying ball.
 */
#include "falling_ball/player_spawn.h"

#include "platform/core/transform.h"

using namespace platform;

void PlayerSpawn::Awake() { Instance.Replace(this); }

void PlayerSpawn::SpawnPlayer() { StartCoroutine(SpawnWait()); }

Routine PlayerSpawn::SpawnWait() {
    co_await WaitForSeconds(2);
    // Position is read after the wait, so a moving spawn point counts.
    if (playerPrefabs) Instantiate(playerPrefabs, transform()->GetPosition(), transform()->GetRotation());
}
