/*
 * Plays the click and goes to scene 0, through the transition when one starts and by a direct load
 * when it does not.
 */
#include "shell/home_call_back.h"

#include "platform/core/engine.h"
#include "shell/audio_manager.h"
#include "shell/scene_loader.h"

using namespace platform;

void HomeCallBack::Start() {
    btnHome = GetComponent<Button>();
    if (Button* button = btnHome.Get()) button->onClick.AddListener(this, [this] {
            // Looked up again at the press, since the handle may be empty by then.
            Button* pressed = btnHome.Get();
            HomeClick(GetEngine(), pressed ? dynamic_cast<RectTransform*>(pressed->transform()) : nullptr);
        });
}

void HomeCallBack::HomeClick(Engine& engine, RectTransform* from) {
    PlayClickSound(engine);
    if (!StartSceneTransition(engine, 0, from)) engine.scenes.LoadScene(0);
}
