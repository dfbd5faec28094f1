/*
 * Reacts to the buttons and to the match by switching panels and texts, starting scale animations
 * and loading scenes. Play and Play Again begin a game; when one ends, the match calls GameOver,
 * which picks text and winning line from the result in TicTacToe's Launch, so that result must be
 * stored beforehand. The count of finished games lives in the engine, survives scene reloads and
 * decides when Play Again shows an ad.
 */
#include "tic_tac_toe/tic_tac_toe_ui.h"

#include <string>

#include "shell/game_manager.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/core/tween.h"
#include "shell/audio_manager.h"
#include "shell/constant.h"
#include "shell/google_ad_manager.h"
#include "tic_tac_toe/tic_tac_toe.h"

using namespace platform;

namespace {

SceneObject* ObjectOf(const Handle<Text>& text) { return text ? text->gameObject() : nullptr; }

}  // namespace

void TicTacToeUI::Awake() { Instance.Replace(this); }

// Runs after the scene builder has filled the handles; a button whose handle is empty is skipped
// and gets no listener.
void TicTacToeUI::Start() {
    if (Button* back = BtnBackToMain.Get()) back->onClick.AddListener(this, [this] { BackToMainCallBack(); });
    if (Button* play = btnPlay.Get()) play->onClick.AddListener(this, [this] { PlayCallBack(); });
}

void TicTacToeUI::PlayCallBack() {
    PlayClickSound(GetEngine());
    if (GameManager* manager = GameManager::Instance.Get(GetEngine())) manager->isGameStart = true;
    Constant::SetActiveFalse(std::vector<SceneObject*>{panelMenu.Get()});
    Constant::SetActiveTrue(std::vector<SceneObject*>{ObjectOf(txtTurn)});
    BoderAnimation();
}

// Loading the same scene again builds new components and so brings back the menu, while both
// Launch records are kept.
void TicTacToeUI::BackToMainCallBack() {
    PlayClickSound(GetEngine());
    GetEngine().scenes.LoadScene("TicTakToe");
}

void TicTacToeUI::HomeCallBack() {
    PlayClickSound(GetEngine());
    GetEngine().scenes.LoadScene(0);
}

void TicTacToeUI::PlayAgainCallBack() {
    PlayClickSound(GetEngine());
    const int32_t gameCount = ThisLaunch(GetEngine()).gameCount;
    // GameOver has already counted the game just finished, so an ad is due after games 2, 4 and so
    // on. The first test excludes 0, which is even too.
    if (gameCount >= 1 && gameCount % 2 == 0)
        if (GoogleAdManager* ads = GoogleAdManager::Instance.Get(GetEngine())) ads->ShowInterestitialAD();
    // The game-over flag is cleared before ResetGame, so the new game does not start under the old
    // one's end state.
    if (GameManager* manager = GameManager::Instance.Get(GetEngine())) {
        manager->isGameStart = true;
        manager->isGameOver = false;
    }
    Constant::SetActiveTrue(std::vector<SceneObject*>{ObjectOf(txtTurn)});
    Constant::SetActiveFalse(std::vector<SceneObject*>{ObjectOf(txtWinner)});
    if (TicTacToe* game = TicTacToe::Instance.Get(GetEngine())) game->ResetGame();
    Constant::SetActiveFalse(std::vector<SceneObject*>{gameOverButtons.Get()});
    BoderAnimation();
}

void TicTacToeUI::BoderAnimation() {
    for (const Handle<Image>& handle : borderImages) {
        Image* image = handle.Get();
        if (!image) continue;
        Transform* rect = image->transform();
        // Height goes back to 0 first, so the bars grow again even when they already stand at full
        // size. ScaleYTo then takes the target 1 and a duration of 1 s.
        rect->localScale = {rect->localScale.x, 0, 0};
        ScaleYTo(rect, 1.0f, 1.0f);
    }
}

void TicTacToeUI::BoderAnimationReverse() {
    for (const Handle<Image>& handle : borderImages) {
        Image* image = handle.Get();
        if (!image) continue;
        Transform* rect = image->transform();
        // Keeps the current height, so a bar that is only partly grown shrinks from where it
        // stands.
        rect->localScale = {rect->localScale.x, rect->localScale.y, 0};
        ScaleYTo(rect, 0.0f, 1.0f);
    }
}

// Hides every line without asking which was shown, so it can be called when none is.
void TicTacToeUI::ResetDiretion() {
    for (const Handle<Image>& handle : imgDirection)
        if (Image* image = handle.Get()) image->gameObject()->SetActive(false);
}

void TicTacToeUI::GameOver() {
    ++ThisLaunch(GetEngine()).gameCount;
    Constant::SetActiveTrue(std::vector<SceneObject*>{gameOverButtons.Get()});
    Constant::SetActiveFalse(std::vector<SceneObject*>{ObjectOf(txtTurn)});
    Constant::SetActiveTrue(std::vector<SceneObject*>{ObjectOf(txtWinner)});
    DisplayWinner();
    const int32_t previousWinState = TicTacToe::ThisLaunch(GetEngine()).previousWinState;
    // A draw, state 0, has no line to show and gives no vibration here.
    if (previousWinState == 1 || previousWinState == 2) {
        GameOverAnimation();
        GetEngine().Extension<Handheld>().Vibrate();
    }
}

void TicTacToeUI::GameOverAnimation() {
    TicTacToe* game = TicTacToe::Instance.Get(GetEngine());
    if (!game) return;
    // Finds the picture by object name; if none matches, nothing is activated.
    const std::string name(tic_tac_toe::ToString(game->GetGameOverDirection()));
    for (const Handle<Image>& handle : imgDirection) {
        Image* image = handle.Get();
        if (!image || image->gameObject()->name != name) continue;
        image->gameObject()->SetActive(true);
        Transform* rect = image->transform();
        // Width 0 is the starting point of the growth; without it a line shown in full would not
        // visibly grow.
        rect->localScale = {0, 1, 1};
        // The line grows sideways from nothing to its full length.
        ScaleXTo(rect, 1.0f, 1.0f);
        return;
    }
}

void TicTacToeUI::DisplayWinner() {
    Text* text = txtWinner.Get();
    if (!text) return;
    switch (TicTacToe::ThisLaunch(GetEngine()).previousWinState) {
        case 0: text->text = "Draw"; break;
        case 1: text->text = "You Win"; break;
        case 2: text->text = "AI Win"; break;
        default: text->text = "Error....."; break;
    }
}

// Values other than 1 and 2, such as the initial -1, leave the text as it was.
void TicTacToeUI::DisPlayTurn(int32_t player) {
    Text* text = txtTurn.Get();
    if (!text) return;
    if (player == 2) text->text = "Ai Turn.Please Wait";
    else if (player == 1) text->text = "Your Turn.Please Play";
}
