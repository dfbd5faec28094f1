#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// Colours the plate behind a label of a drawn colour, when first active: dark or light, whichever
// the label reads better on.
class BannerPlate : public platform::Component {
public:
    platform::Handle<platform::Text> text;
    platform::Handle<platform::Image> plate;
    platform::Color dark = platform::Color::FromHex(0x1B1F3B);
    platform::Color light = platform::Color::FromHex(0xFFFFFF);

    // The one of the two a label of this colour reaches the higher contrast on; every colour reaches
    // 3:1 on one of a near-black and white.
    static platform::Color PlateFor(const platform::Color& label, const platform::Color& dark, const platform::Color& light);

protected:
    void Start() override;
};
