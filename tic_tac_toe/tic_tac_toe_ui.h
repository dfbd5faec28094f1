#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/static_instance.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

// The screens of tic-tac-toe: the game's own menu, the turn and result texts, the game-over panel,
// the border lines that grow in at every start and the picture of the winning line.
class TicTacToeUI : public platform::Component {
public:
    static inline platform::StaticInstance<TicTacToeUI> Instance;

    platform::Handle<platform::Button> BtnBackToMain;
    platform::Handle<platform::SceneObject> panelMenu;
    platform::Handle<platform::Button> btnPlay;
    platform::Handle<platform::Text> txtTurn;
    platform::Handle<platform::Text> txtWinner;
    platform::Handle<platform::SceneObject> gameOverButtons;
    std::vector<platform::Handle<platform::Image>> borderImages;
    // One picture per winning line, each named exactly after its line.
    std::vector<platform::Handle<platform::Image>> imgDirection;

    // What lasts one launch of the app, across visits of the scene: held by the launch's engine.
    struct Launch {
        int32_t gameCount = 0;  // games finished since the app started
    };
    static Launch& ThisLaunch(platform::Engine& engine) { return engine.Extension<Launch>(); }

    void BackToMainCallBack();
    void PlayAgainCallBack();
    void HomeCallBack();
    void BoderAnimation();
    void BoderAnimationReverse();
    void GameOverAnimation();

    // Called by the match.
    void ResetDiretion();
    void GameOver();
    void DisPlayTurn(int32_t player);

protected:
    void Awake() override;
    void Start() override;

private:
    void PlayCallBack();
    void DisplayWinner();
};
