#include "shell/home_call_back.h"

#include "platform/core/engine.h"
#include "shell/audio_manager.h"
#include "shell/scene_loader.h"

using namespace platform;

void HomeCallBack::Start() {
    btnHome = GetComponent<Button>();
    if (Button* button = btnHome.Get()) button->onClick.AddListener(&HomeCallBack::HomeClick);
}

void HomeCallBack::HomeClick() {
    PlayClickSound();
    if (!StartSceneTransition(0)) Engine::Current().scenes.LoadScene(0);
}
