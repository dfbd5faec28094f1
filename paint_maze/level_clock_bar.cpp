/*
 * Copies the level clock into the bar, its colour and its label each frame, skipping any handle
 * that gives nothing. The time itself is counted by LevelCompleteTime and only read here. When it
 * reaches levelSeconds on a level not yet clear, the game manager is told once.
 */
#include "paint_maze/level_clock_bar.h"

#include <algorithm>
#include <cmath>

#include "paint_maze/game_manager.h"
#include "paint_maze/level_complete_time.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

using namespace platform;

// At or past the total, ceil(-0.0001) gives minus zero, which the cast turns into a plain 0.
std::string LevelClockBar::SecondsLeftText(float used, float total) {
    // A hair of slack, so 10.000001 s used of 90 still reads 80.
    return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, total - used) - 1e-4f)));
}

void LevelClockBar::Update() {
    PM::GameManager* manager = PM::GameManager::singleton.Get(GetEngine());
    if (!manager || !manager->levelCompleteTime) return;
    const float seconds = manager->levelCompleteTime->timeCount;
    const float left = std::clamp(1.0f - seconds / levelSeconds, 0.0f, 1.0f);
    if (Slider* slider = bar.Get()) slider->SetValue(left);
    if (Text* label = secondsLeft.Get()) label->text = SecondsLeftText(seconds, levelSeconds);
    // The colour follows the stars still to be had.
    if (Image* image = fill.Get())
        image->color = seconds <= PM::threeStarSeconds ? plenty : seconds <= PM::twoStarSeconds ? hurry : late;
    // The time stays past the limit on later frames, so ranOut keeps GameOver from being called
    // again.
    if (!ranOut && !manager->levelClear && seconds >= levelSeconds) {
        ranOut = true;
        manager->GameOver();
    }
}
