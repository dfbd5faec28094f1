#pragma once

#include "paint_maze/stars_rule.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Slider;
class Image;
}  // namespace platform

// Shows the level clock as a bar that empties over the level's time, turning from green to amber to
// red; when it runs out before the level is clear, the game is over.
class LevelClockBar : public platform::Component {
public:
    float levelSeconds = PM::levelClockSeconds;
    platform::Handle<platform::Slider> bar;
    platform::Handle<platform::Image> fill;
    platform::Color plenty{0.26f, 0.82f, 0.48f, 1};
    platform::Color hurry{1.0f, 0.84f, 0.31f, 1};
    platform::Color late{1.0f, 0.32f, 0.32f, 1};

protected:
    void Update() override;

private:
    bool ranOut = false;
};
