/*
 * Shows whose turn it is and who won, and opens the game-over panel under this object. The turn
 * line is hidden when a result or the menu appears and comes back with the next DisplayWhoseTurn.
 * GameOverMenu stores a tag that InvokeAction later sends out with the pressed button's index.
 */
#include "four_in_a_row/ui_manager.h"

namespace FIAR {

using namespace platform;

void UiManager::Awake() { Instance.KeepFirstDestroySecond(this); }

void UiManager::LoadPanel(int32_t id) {
    Handle<SceneObject>* made = nullptr;
    const Prefab* prefab = nullptr;
    if (id == static_cast<int32_t>(Panel::GameOverButtons)) {
        made = &gameOberButtons;
        prefab = &panelGameOverButtons;
    } else if (id == static_cast<int32_t>(Panel::FourInARow)) {
        made = &fourInARow;
        prefab = &panelFourInARow;
    } else {
        return;
    }
    // Without the first test, a second game-over call would stack another panel on the live one.
    if (*made || !*prefab) return;
    made->Reset(Instantiate(*prefab, gameObject()));
}

void UiManager::DisplayWhoseTurn(Player player) {
    Text* line = txtWhoseTurn.Get();
    if (!line) return;
    // DisPlayWinner and GameOverMenu switch this line off, so a new game's first turn has to
    // switch it on again.
    if (!line->gameObject()->activeSelf()) line->gameObject()->SetActive(true);
    if (player == Player::Human) {
        line->color = Color(1, 0, 0, 1);
        line->text = "Your turn.Plz play...";
    } else {
        line->color = Color(0, 0, 0, 1);
        line->text = "AI's turn.Plz wait...";
    }
}

void UiManager::DisPlayWinner(int32_t player) {
    if (Text* turn = txtWhoseTurn.Get()) turn->gameObject()->SetActive(false);
    Text* line = txtWinner.Get();
    if (!line) return;
    line->gameObject()->SetActive(true);
    if (player == static_cast<int32_t>(Player::Human)) {
        line->text = "YOU WIN";
    } else if (player == static_cast<int32_t>(Player::Ai)) {
        line->text = "AI WIN";
    } else {
        line->text = "Draw";
    }
}

void UiManager::GameOverMenu(int32_t tag) {
    if (Text* turn = txtWhoseTurn.Get()) turn->gameObject()->SetActive(false);
    // Stored even when the panel already exists, so later presses carry the newest tag.
    _tag = tag;
    LoadPanel(static_cast<int32_t>(Panel::GameOverButtons));
}

void UiManager::InvokeAction(int32_t index) { action.Invoke(_tag, index); }

}  // namespace FIAR
