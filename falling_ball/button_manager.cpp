#include "falling_ball/button_manager.h"

#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/input/input.h"

namespace Plummet {

void ButtonManager::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) platform::Application::Quit();
}

void ButtonManager::Play() { GetEngine().scenes.LoadScene(1); }

}  // namespace Plummet
