#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/static_instance.h"
#include "platform/ui/controls.h"

// The game's own menu: Play starts the first game, the difficulty panel sets the computer's search
// depth, back starts the scene afresh; the table calls PlayAgainCallBack after a game.
class FourInARowUI : public platform::Component {
public:
    static inline platform::StaticInstance<FourInARowUI> Instance;

    platform::Handle<platform::SceneObject> panelMenu;
    platform::Handle<platform::Button> btnPlay;
    platform::Handle<platform::SceneObject> panelDifficulty;
    platform::Handle<platform::Button> btnEasy;
    platform::Handle<platform::Button> btnMedium;
    platform::Handle<platform::Button> btnHard;
    platform::Handle<platform::Button> btnBackToMain;

    void PlayCallBack();
    void EasyCallBack() { SetDiffiCulty(2); }
    void MediumCallBack() { SetDiffiCulty(3); }
    void HardCallBack() { SetDiffiCulty(5); }
    void SetDiffiCulty(int32_t difficulty);
    void HomeCallBack();
    void BackToMainMenuCallBack() { HomeCallBack(); }
    void PlayAgainCallBack();

protected:
    void Start() override;
};
