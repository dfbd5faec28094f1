/*
 * Runs the loading screen as a coroutine: each frame it scales the load's raw progress, logs it,
 * shows it on the bar and label and puts the screen in the menu's place, until the load is done.
 */
#include "paint_maze/load_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

using namespace platform;

// A raw 0.45 shows as 0.5, and 0.9 or more as 1.
float LoadManager::ShownProgress(float raw) { return std::clamp(raw / 0.9f, 0.0f, 1.0f); }

// Truncated; the small allowance keeps 0.45 / 0.9 at 50 rather than a rounding error below it.
std::string LoadManager::PercentText(float progress) {
    return std::to_string(static_cast<int>(std::floor(progress * 100.0f + 1e-3f))) + "%";
}

void LoadManager::LoadLevel(int sceneIndex) { StartCoroutine(LoadAsynchronously(sceneIndex)); }

Routine LoadManager::LoadAsynchronously(int sceneIndex) {
    auto operation = GetEngine().scenes.LoadSceneAsync(sceneIndex);
    // With no operation the routine ends before it has touched the menu or the screen.
    if (!operation) co_return;
    while (!operation->isDone) {
        const float progress = ShownProgress(operation->progress);
        char line[32];
        std::snprintf(line, sizeof line, "%g", static_cast<double>(progress));
        Log::Write(line);
        if (Slider* bar = slider.Get()) bar->SetValue(progress);
        if (Text* text = progressText.Get()) text->text = PercentText(progress);
        if (SceneObject* screen = loadScreen.Get()) screen->SetActive(true);
        if (SceneObject* menu = mainMenu.Get()) menu->SetActive(false);
        co_await NextFrame();
    }
}
