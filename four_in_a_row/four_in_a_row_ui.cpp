/*
 * Connects the menu's buttons to their handlers and turns presses into changes of shared game
 * state. Start has to run first, since it registers the instance and adds the click listeners. A
 * difficulty press goes straight to SetDiffiCulty, while Play raises isGameStart, hides the menu
 * and then sets a depth itself. PlayAgainCallBack resets the table within the running scene;
 * HomeCallBack reloads that scene.
 */
#include "four_in_a_row/four_in_a_row_ui.h"

#include "four_in_a_row/four_in_a_row.h"
#include "shell/game_manager.h"
#include "four_in_a_row/ui_manager.h"
#include "platform/core/engine.h"
#include "shell/audio_manager.h"
#include "shell/constant.h"

using namespace platform;

void FourInARowUI::Start() {
    Instance.Replace(this);
    if (SceneObject* menu = panelMenu.Get()) menu->SetActive(true);

    // A handle that yields null is skipped, so a missing button leaves the others bound.
    const auto bind = [this](const Handle<Button>& button, void (FourInARowUI::*handler)()) {
        if (Button* control = button.Get()) control->onClick.AddListener(this, [this, handler] { (this->*handler)(); });
    };
    bind(btnPlay, &FourInARowUI::PlayCallBack);
    bind(btnEasy, &FourInARowUI::EasyCallBack);
    bind(btnMedium, &FourInARowUI::MediumCallBack);
    bind(btnHard, &FourInARowUI::HardCallBack);
    bind(btnBackToMain, &FourInARowUI::HomeCallBack);
}

void FourInARowUI::PlayCallBack() {
    PlayClickSound(GetEngine());
    if (GameManager* manager = GameManager::Instance.Get(GetEngine())) manager->isGameStart = true;
    Constant::SetActiveFalse(std::vector<SceneObject*>{panelMenu.Get()});
    // 5 is the depth HardCallBack passes too. The call also shows the human as next to move and
    // hides the difficulty panel.
    SetDiffiCulty(5);
}

void FourInARowUI::SetDiffiCulty(int32_t difficulty) {
    if (FIAR::UiManager* ui = FIAR::UiManager::Instance.Get(GetEngine())) ui->DisplayWhoseTurn(FIAR::Player::Human);
    Constant::ThisLaunch(GetEngine()).difficulty = difficulty;
    if (SceneObject* panel = panelDifficulty.Get()) panel->SetActive(false);
}

void FourInARowUI::HomeCallBack() {
    PlayClickSound(GetEngine());
    SceneManager& scenes = gameObject()->GetEngine().scenes;
    scenes.LoadScene(scenes.GetActiveScene().buildIndex);
}

void FourInARowUI::PlayAgainCallBack() {
    PlayClickSound(GetEngine());
    if (FIAR::UiManager* ui = FIAR::UiManager::Instance.Get(GetEngine())) {
        if (Text* turn = ui->txtWhoseTurn.Get()) turn->gameObject()->SetActive(true);
        if (Text* winner = ui->txtWinner.Get()) winner->gameObject()->SetActive(false);
    }
    if (GameManager* manager = GameManager::Instance.Get(GetEngine())) {
        manager->isGameStart = true;
        manager->isGameOver = false;
    }
    if (FourInARow* table = FourInARow::Instance.Get(GetEngine())) table->ResetGame();
}
