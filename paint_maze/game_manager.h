#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/scene_manager.h"
#include "platform/core/static_instance.h"
#include "platform/core/routine.h"

class GroundPiece;
class LevelCompleteTime;

namespace PM {

// The paint maze's level flow: gathers the tiles, completes the level when all are painted (stars,
// confetti, the next level 4.2 s later), ends it when the clock runs out, and restarts or skips.
class GameManager : public platform::Component {
public:
    static inline platform::StaticInstance<GameManager> singleton;

    platform::Handle<LevelCompleteTime> levelCompleteTime;

private:
    std::vector<platform::Handle<GroundPiece>> allGoundPieces;

public:
    platform::Handle<platform::SceneObject> levelCompletePanel;
    platform::Handle<platform::SceneObject> levelNotCompletePanel;
    platform::Handle<platform::SceneObject> slider;
    platform::Handle<platform::SceneObject> level;
    bool levelClear = false;

    void CheckComplete();
    void GameOver();
    void RestartLevel();
    void PlayAganin();
    void NextLevelTemp();

    platform::Routine Wait();
    platform::Routine NextLevel();

    size_t TileCount() const { return allGoundPieces.size(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void SetupNewLevel();
    void OnlevelFinishedLoading(platform::SceneInfo scene);
    void LevelComplete();
    void ReloadActiveScene();
    void AdvanceOnce();

    bool listening = false;  // to scene loads, from the first OnEnable on
    bool advanced = false;  // this level has raised the stored level and asked for the next
};

}  // namespace PM
