/*
 * Recolours the hearts from the UI's health every frame, so a change of health needs no call here.
 */
#include "falling_ball/lives_hearts.h"

#include "falling_ball/ui_manager.h"
#include "platform/ui/ui_builder.h"

namespace Plummet {

void LivesHearts::LateUpdate() {
    UIManager* ui = UIManager::Instance.Get(GetEngine());
    const int lives = ui ? ui->health : 0;
    // With health 2 and three pips, 0 and 1 get the primary colour and 2 fades.
    for (size_t i = 0; i < pips.size(); ++i)
        if (platform::Image* pip = pips[i].Get())
            pip->color = static_cast<int>(i) < lives ? platform::ui::palette::primary
                                                     : platform::ui::palette::lightText.WithAlpha(0.18f);
}

}  // namespace Plummet
