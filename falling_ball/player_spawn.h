#pragma once

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/static_instance.h"
#include "platform/core/routine.h"

// The respawn point of the falling ball: a new ball appears here 2 s after a death.
class PlayerSpawn : public platform::Component {
public:
    static inline platform::StaticInstance<PlayerSpawn> Instance;

    platform::Prefab playerPrefabs;
    static constexpr float respawnWait = 2;

    void SpawnPlayer();
    // For the picture of the ball coming back: whether a ball is on its way, and in how long.
    bool Waiting() const { return waiting; }
    float SecondsToRespawn() const;

protected:
    void Awake() override;

private:
    platform::Routine SpawnWait();
    bool waiting = false;
    double dueAt = 0;
};
