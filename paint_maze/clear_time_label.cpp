/*
 * Fills the label from the level clock on each enable, and leaves its text alone if the manager,
 * clock or label is missing.
 */
#include "paint_maze/clear_time_label.h"

#include <cmath>

#include "paint_maze/game_manager.h"
#include "paint_maze/level_complete_time.h"
#include "platform/ui/graphics.h"

using namespace platform;

// Cuts to whole tenths instead of rounding: 12.39 gives 123 tenths, so "Time 12.3 s". Negative
// times count as zero.
std::string ClearTimeLabel::Format(float seconds) {
    const int tenths = static_cast<int>(std::floor(std::max(0.0f, seconds) * 10.0f));
    return "Time " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
}

void ClearTimeLabel::OnEnable() {
    PM::GameManager* manager = PM::GameManager::singleton.Get(GetEngine());
    Text* label = GetComponent<Text>();
    if (!manager || !manager->levelCompleteTime || !label) return;
    label->text = Format(manager->levelCompleteTime->timeCount);
}
