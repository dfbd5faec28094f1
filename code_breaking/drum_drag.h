#pragma once

#include <deque>

#include "code_breaking/input_handler.h"
#include "platform/core/handle.h"
#include "platform/ui/controls.h"

namespace code_breaking {

// Turns a digit wheel by dragging its drum, as a player turns a real one: pulling it down brings up
// the digit above (one up), pushing it up the one below, a digit for every digit's height moved; let
// go while moving fast and it spins on a few digits more, slowing. Each digit is one press of the
// wheel's arrow, so the wheel counts and judges exactly as when tapped.
class DrumDrag : public platform::Selectable {
public:
    platform::Handle<InputHandler> wheel;
    float digitHeight = 90;    // canvas units of drag per digit
    float flickSpeed = 1400;   // canvas units a second past which a release spins on
    int longestSpin = 9;

    void OnPointerDown(platform::Vec2 canvas) override;
    void OnDrag(platform::Vec2 canvas) override;
    void OnPointerUp(platform::Vec2 canvas, bool over) override;
    void OnPressCancelled() override { pressed = false; }

protected:
    void Update() override;

private:
    void TurnTo(float dragged);
    void OnDragEnd(platform::Vec2 canvas);
    struct Sample {
        double time;
        float y;
    };
    float startY = 0;
    int turned = 0;                 // digits turned by this drag so far (+ up, - down)
    std::deque<Sample> recent;      // the last tenth of a second of the drag, for its speed
    int spinLeft = 0;               // digits still to turn after a flick, signed
    double nextSpinAt = 0;
    double spinGap = 0;
};

}  // namespace code_breaking
