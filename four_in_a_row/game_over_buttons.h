#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/static_instance.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect_transform.h"

// The game-over panel: bounces into its resting place (anchored y 0) and offers play again and home.
// Either press first asks for an interstitial advertisement, then the panel removes itself.
class GameOverButtons : public platform::Component {
public:
    static inline platform::StaticInstance<GameOverButtons> Instance;

    platform::Handle<platform::Button> btnPlayAgain;
    platform::Handle<platform::Button> btnHome;

    void PlayAgainCallback();
    void HomeCallback();

protected:
    void Start() override;

private:
    platform::Handle<platform::RectTransform> panelGameoverBts;
};
