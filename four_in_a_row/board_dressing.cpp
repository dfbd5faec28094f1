/*
 * Both components poll in LateUpdate instead of listening for changes, so a new board colour or
 * difficulty shows up without anyone having to tell them.
 */
#include "four_in_a_row/board_dressing.h"

#include <string>

#include "platform/core/scene_object.h"
#include "shell/constant.h"

namespace FIAR {

using namespace platform;

void RimTint::LateUpdate() {
    const Image* from = source.Get();
    Image* rim = GetComponent<Image>();
    if (!from || !rim) return;
    const Color c = from->color;
    rim->color = Color(c.r * shade, c.g * shade, c.b * shade, 1);
}

void DifficultyLabel::LateUpdate() {
    Text* text = label.Get();
    if (!text) return;
    const int difficulty = Constant::ThisLaunch(GetEngine()).difficulty;
    // Any difficulty of 2 or less reads Easy, and anything above 3 reads Hard.
    const char* name = difficulty <= 2 ? "Easy" : difficulty == 3 ? "Medium" : "Hard";
    const std::string shown = std::string("Level: ") + name;
    if (text->text != shown) text->text = shown;
}

}  // namespace FIAR
