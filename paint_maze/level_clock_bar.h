#pragma once

#include <string>

#include "paint_maze/stars_rule.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Slider;
class Image;
class Text;
}  // namespace platform

// Shows the level clock as a bar that empties over the level's time, turning from green to amber to
// red, with the seconds left beside it; when it runs out before the level is clear, the game is over.
class LevelClockBar : public platform::Component {
public:
    float levelSeconds = PM::levelClockSeconds;
    platform::Handle<platform::Slider> bar;
    platform::Handle<platform::Image> fill;
    platform::Handle<platform::Text> secondsLeft;  // the whole seconds left, beside the bar
    platform::Color plenty{0.26f, 0.82f, 0.48f, 1};
    platform::Color hurry{1.0f, 0.84f, 0.31f, 1};
    platform::Color late{1.0f, 0.32f, 0.32f, 1};

    // The label for a clock that has counted `used` of `total` seconds: the seconds left, rounded up,
    // so it reads the full time at the start and 0 only once the time is up.
    static std::string SecondsLeftText(float used, float total);

protected:
    void Update() override;

private:
    bool ranOut = false;
};
