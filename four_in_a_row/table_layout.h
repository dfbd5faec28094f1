#pragma once

#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "shell/board_layout.h"

namespace FIAR {

// Lays the table out for the window's shape (BoardLayout). In a grown column (3:4) the legend flanks
// the turn line's card and the game-over sheet lies in one low row under the board. Beside a wide
// board the column holds the bar and the turn line at its top, the legend beneath, the buttons, the
// drawer and the game-over sheet at its foot and the game's menus in its middle, as a phone has them.
class TableLayout : public BoardLayout {
public:
    platform::Handle<platform::RectTransform> topBar;
    platform::Handle<platform::RectTransform> statusCard;
    platform::Handle<platform::RectTransform> btnOpenColorDrawer, btnDifficulty;
    platform::Handle<platform::RectTransform> colorDrawerHolder;
    platform::Handle<platform::RectTransform> difficultyCard, menuCard;
    platform::Handle<platform::RectTransform> confetti;
    platform::Handle<platform::RectTransform> guideCard;  // the first-time guide's words and Skip

protected:
    void KeepPhonePlaces(PhonePlaces& phone) override;
    Room GrownRoom(const platform::CanvasRect& visible) const override;
    void LayOutGrown(const platform::CanvasRect& visible) override;
    void LayOutBeside() override;
    void LaidOut() override;
    void LateUpdate() override;

private:
    // The game-over sheet is made when a game ends: laid out then, and again with the table.
    void LayOutSheet();
    platform::Handle<platform::SceneObject> laidOutSheet;
};

}  // namespace FIAR
