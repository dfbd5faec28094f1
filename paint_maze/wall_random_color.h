#pragma once

#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
struct Material;
}

// Colours the walls of this level with one colour of the palette.
class WallRandomColor : public platform::Component {
public:
    std::vector<std::shared_ptr<platform::Material>> mat;
    std::shared_ptr<platform::Material> wallMat;

protected:
    void Start() override;
};

// Fills a wall colour draw's palette, when first active, with the colours whose hue lies well away
// from the paint's (all of them when none does), so walls never look like the paint.
class WallsApartFromPaint : public platform::Component {
public:
    std::vector<platform::Color> palette;
    std::shared_ptr<platform::Material> paint;
    platform::Handle<WallRandomColor> walls;
    static constexpr float minHueDegrees = 60;

    static std::vector<platform::Color> Apart(const std::vector<platform::Color>& palette, const platform::Color& paint);

protected:
    void Start() override;
};
