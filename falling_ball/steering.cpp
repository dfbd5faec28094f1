/*
 * Stateless arithmetic for the ball's speeds: a fall builds up only if the caller passes each
 * FallingSpeed result back in as the next verticalVelocity.
 */
#include "falling_ball/steering.h"

namespace Plummet {

float SteeringSpeed(const SteeringInput& input, float axisSpeed, float pointerSpeed) {
    float speed = input.axis * axisSpeed;
    if (input.pointerHeld) {
        // The int division comes before the cast, so 541 gives 270, not 270.5.
        const float middle = static_cast<float>(input.screenWidth / 2);
        if (input.pointerX > middle) speed = pointerSpeed;
        if (input.pointerX < middle) speed = -pointerSpeed;
    }
    return speed;
}

float FallingSpeed(float verticalVelocity, bool grounded, float gravity, float seconds) {
    return grounded ? 0 : verticalVelocity - gravity * seconds;
}

}  // namespace Plummet
