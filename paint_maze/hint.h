#pragma once

#include <optional>
#include <vector>

#include "paint_maze/level.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace platform {
class Engine;
}

namespace PM {

// The maze as it stands: its floor from the tiles of the scene, where the ball rests, what is painted.
struct MazeState {
    Level level;
    Cell ball;
    std::vector<Cell> painted;
};
std::optional<MazeState> ReadMaze(platform::Engine& engine);

// The best next roll from the maze as it stands, when the level can still be finished.
std::optional<Cell> NextRoll(const MazeState& state);

}  // namespace PM

// A hint when stuck: the solver's next roll drawn as an arrow beside the ball at rest. The first of
// a level is free, each one after it comes with a rewarded advertisement; a level finished with a
// hint says so beside its stars.
class MazeHint : public platform::Component {
public:
    static constexpr int kFreeHints = 1;

    platform::Handle<platform::Button> btnHint;
    platform::Handle<platform::Text> txtHint;
    platform::Handle<platform::SceneObject> arrow;        // in the world, pointing along +x
    platform::Handle<platform::SceneObject> hintedNote;  // on the completed panel

    void Ask();
    // Shows the next roll now (the ball at rest); false when there is none to show.
    bool Give();
    int HintsGiven() const { return given; }
    std::optional<PM::Cell> Shown() const { return shown; }

protected:
    void Start() override;
    void Update() override;

private:
    bool Playing() const;
    void Label();

    int given = 0;
    std::optional<PM::Cell> shown;
};
