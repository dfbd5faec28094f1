/*
 * Writes the name of the level being played into the text on its own object once, at the start.
 */
#include "paint_maze/level_no.h"

#include <string>

#include "paint_maze/level_replay.h"
#include "platform/core/scene_object.h"
#include "platform//ui/graphics.h"

using namespace platform;

void LevelNo::Start() {
    levelNoText = GetComponent<Text>();
    if (Text* label = levelNoText.Get()) label->text = PM::LevelReplay::ShownName(GetEngine());
}
