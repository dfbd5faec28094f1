#include "paint_maze/level_clock_bar.h"

#include <algorithm>

#include "paint_maze/game_manager.h"
#include "paint_maze/level_complete_time.h"
#include "platform/ui/controls.h"

using namespace platform;

void LevelClockBar::Update() {
    PM::GameManager* manager = PM::GameManager::singleton.Get(GetEngine());
    if (!manager || !manager->levelCompleteTime) return;
    const float seconds = manager->levelCompleteTime->timeCount;
    const float left = std::clamp(1.0f - seconds / levelSeconds, 0.0f, 1.0f);
    if (Slider* slider = bar.Get()) slider->SetValue(left);
    // The colour follows the stars still to be had.
    if (Image* image = fill.Get())
        image->color = seconds <= PM::threeStarSeconds ? plenty : seconds <= PM::twoStarSeconds ? hurry : late;
    if (!ranOut && !manager->levelClear && seconds >= levelSeconds) {
        ranOut = true;
        manager->GameOver();
    }
}
