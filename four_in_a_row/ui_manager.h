#pragma once

#include <cstdint>

#include "four_in_a_row/enums.h"
#include "platform/core/engine.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/static_instance.h"
#include "platform/ui/graphics.h"

namespace FIAR {

// The table's turn and result lines, and the host of the game-over panel, whose presses it passes on
// to the game through `action` with the tag of the last GameOverMenu.
class UiManager : public platform::Component {
public:
    static inline platform::StaticInstance<UiManager> Instance;

    // (tag, index): index 1 play again, 0 home.
    platform::Event<int32_t, int32_t> action;
    platform::Prefab panelFourInARow;
    platform::Handle<platform::Text> txtWhoseTurn;
    platform::Handle<platform::Text> txtWinner;
    platform::Prefab panelGameOverButtons;

    // Makes the panel of that id a child of this object, unless the copy made earlier still exists.
    void LoadPanel(int32_t id);
    void DisplayWhoseTurn(Player player);
    // 1 the human won, 2 the computer, anything else a draw.
    void DisPlayWinner(int32_t player);
    void GameOverMenu(int32_t tag);
    void InvokeAction(int32_t index);

protected:
    void Awake() override;

private:
    platform::Handle<platform::SceneObject> fourInARow;
    platform::Handle<platform::SceneObject> gameOberButtons;
    int32_t _tag = 0;
};

}  // namespace FIAR
