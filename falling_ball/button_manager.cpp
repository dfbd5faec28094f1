/*
 * Polls Escape once per frame without asking the game manager, so quitting works before, during
 * and after play.
 */
#include "falling_ball/button_manager.h"

#include "platform/core/engine.h"
#include "platform/device/device.h"

namespace Plummet {

void ButtonManager::Update() {
    if (GetEngine().input.GetKeyDown(platform::KeyCode::Escape)) GetEngine().Extension<platform::Application>().Quit();
}

void ButtonManager::Play() { GetEngine().scenes.LoadScene(1); }

}  // namespace Plummet
