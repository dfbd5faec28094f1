#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace Plummet {

// Holds the round: by the pause button in the top bar, or by itself when the window loses the focus
// or the page is hidden. While held no game time passes (no score, no falling, no scrolling, no
// respawn wait); resume counts down a moment in real time and plays on.
class PauseControl : public platform::Component {
public:
    enum class State { Playing, Paused, CountingDown };
    static constexpr int kCountFrom = 3;
    static constexpr double kCountStepSeconds = 0.5;  // real time per number shown

    platform::Handle<platform::Button> btnPause;
    platform::Handle<platform::Button> btnResume;
    platform::Handle<platform::Button> btnHome;  // the top bar's: leaving lets time run for the transition
    platform::Handle<platform::SceneObject> overlay;
    platform::Handle<platform::SceneObject> pausedCard;
    platform::Handle<platform::Text> txtCountdown;

    State GetState() const { return state; }
    void Pause();
    void Resume();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Routine CountDown(uint32_t round);
    bool RoundRunning() const;
    void Hold(bool on);
    void PlayOn();

    State state = State::Playing;
    bool holding = false;
    float heldTimeScale = 1;
    uint32_t awaySeen = 0;
    uint32_t countdowns = 0;  // a countdown cut short by another pause ends quietly
};

}  // namespace Plummet
