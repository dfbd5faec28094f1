#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "paint_maze/play_time.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/static_instance.h"

namespace platform {
class Rigidbody;
struct Material;
}  // namespace platform

// The paint ball: reads swipes (and arrow keys or WASD) while at rest, rolls along one axis until
// the wall its ray met stops it, and paints every tile it passes over.
class Ball : public platform::Component {
public:
    static inline platform::StaticInstance<Ball> instance;

private:
    platform::Handle<platform::Rigidbody> rb;

public:
    float speed = static_cast<float>(PM::ballSpeed);
    int32_t minSwipeRecognition = 500;

private:
    bool isTravelling = false;
    platform::Vec3 travelDirection;
    platform::Vec2 swipePosLastframe;
    platform::Vec2 swipePosCurrentframe;
    platform::Vec2 currentSwipe;
    platform::Vec3 nextCollPos;
    platform::Color selectedColor;

public:
    std::shared_ptr<platform::Material> mat;
    bool isGameStarted = false;

    // For the scene's dressing and for tests.
    bool IsTravelling() const { return isTravelling; }
    platform::Vec3 TravelDirection() const { return travelDirection; }
    platform::Vec2 SwipeReference() const { return swipePosLastframe; }
    platform::Color SelectedColor() const { return selectedColor; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void SetDestination(platform::Vec3 direction);
    void Paint();
    void ReadSwipe();
    // A direction key pressed while a swipe would be read, kept for the next physics step.
    std::optional<platform::Vec3> pendingKeyRoll;
};
