#pragma once

namespace Plummet {

// What the player's hands ask of the ball this frame.
struct SteeringInput {
    float axis = 0;            // the horizontal input axis, -1 to 1
    bool pointerHeld = false;  // the primary pointer
    float pointerX = 0;        // its position in pixels from the left
    int screenWidth = 0;       // in pixels
};

// The ball's horizontal speed in units per second: the axis times axisSpeed, unless the pointer is held
// off the screen's middle column (half the width, rounded toward zero), when it is pointerSpeed towards
// the pointer's half; a pointer exactly on the middle leaves the axis in charge.
float SteeringSpeed(const SteeringInput& input, float axisSpeed, float pointerSpeed);

// The ball's vertical speed after a frame of seconds: none on the ground, else gravity pulls it down
// without limit.
float FallingSpeed(float verticalVelocity, bool grounded, float gravity, float seconds);

}  // namespace Plummet
