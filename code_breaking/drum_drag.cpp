#include "code_breaking/drum_drag.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

using namespace platform;

namespace code_breaking {

namespace {
constexpr double kSpeedWindow = 0.1;  // seconds of drag the release speed is read over
constexpr double kFirstSpinGap = 0.05;
}  // namespace

void DrumDrag::OnPointerDown(Vec2 canvas) {
    if (!interactable) return;
    pressed = true;
    startY = canvas.y;
    turned = 0;
    spinLeft = 0;
    recent.clear();
    recent.push_back({GetEngine().clock.unscaledTime, canvas.y});
}

void DrumDrag::OnDrag(Vec2 canvas) {
    if (!pressed) return;
    const double now = GetEngine().clock.unscaledTime;
    recent.push_back({now, canvas.y});
    while (recent.size() > 2 && now - recent.front().time > kSpeedWindow) recent.pop_front();
    TurnTo(canvas.y - startY);
}

void DrumDrag::OnPointerUp(Vec2 canvas, bool) {
    if (!pressed) return;
    pressed = false;
    OnDragEnd(canvas);
}

void DrumDrag::OnDragEnd(Vec2 canvas) {
    const double now = GetEngine().clock.unscaledTime;
    TurnTo(canvas.y - startY);
    if (recent.empty()) return;
    const Sample& first = recent.front();
    const double span = now - first.time;
    if (span <= 0) return;
    const float speed = static_cast<float>((canvas.y - first.y) / span);
    if (std::fabs(speed) < flickSpeed) return;
    // Faster flicks spin further; pulling down turns up, as while dragging.
    const int digits = std::min(longestSpin, static_cast<int>(std::fabs(speed) / flickSpeed * 2));
    spinLeft = speed < 0 ? digits : -digits;
    spinGap = kFirstSpinGap;
    nextSpinAt = now + spinGap;
}

void DrumDrag::TurnTo(float dragged) {
    // Pulling down (a negative drag) turns the wheel up.
    const int wanted = static_cast<int>(-dragged / digitHeight);
    InputHandler* digit = wheel.Get();
    if (!digit) return;
    while (turned < wanted) digit->Turn(1), ++turned;
    while (turned > wanted) digit->Turn(-1), --turned;
}

void DrumDrag::Update() {
    if (spinLeft == 0) return;
    // A window that waits for input between frames keeps ticking until the spin has stopped.
    GetEngine().RequestFrame();
    const double now = GetEngine().clock.unscaledTime;
    if (now < nextSpinAt) return;
    if (InputHandler* digit = wheel.Get()) digit->Turn(spinLeft > 0 ? 1 : -1);
    spinLeft += spinLeft > 0 ? -1 : 1;
    // Each digit comes a little later than the last: the drum slows to a stop.
    spinGap *= 1.35;
    nextSpinAt = now + spinGap;
}

}  // namespace code_breaking
