#pragma once

#include <memory>

#include "platform/core/color.h"
#include "platform/core/component.h"

namespace platform {
struct Material;
}

// Gives the ball's body a lighter shade of the paint colour once the paint is drawn, so the ball reads
// apart from the tiles it has painted.
class BallShade : public platform::Component {
public:
    std::shared_ptr<platform::Material> paint;
    std::shared_ptr<platform::Material> body;
    float towardWhite = 0.45f;

    static platform::Color Shade(const platform::Color& paint, float towardWhite);

protected:
    void Start() override;
};
