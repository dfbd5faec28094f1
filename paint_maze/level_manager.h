#pragma once

#include <memory>

#include "platform/core/component.h"

struct LevelPrefabs;

// Builds the level of the stored level number when the scene starts.
class LevelManager : public platform::Component {
public:
    std::shared_ptr<LevelPrefabs> levelPrefabs;
    platform::Prefab daily;  // the maze of the day, when it was chosen

    // The index built by the last Start (for the scene's dressing and tests); -1 before.
    int BuiltIndex() const { return builtIndex; }

protected:
    void Start() override;

private:
    int builtIndex = -1;
};
