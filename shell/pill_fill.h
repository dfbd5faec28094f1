#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/graphics.h"

// Shows a rounded bar's fill amount as a pill that grows from the left (never narrower than it is
// tall), instead of cutting the rounded shape, which at a small amount leaves a sliver of its end.
// The image keeps its fillAmount as the value; on the image's own object, anchored at the left.
class PillFill : public platform::Component {
public:
    platform::Handle<platform::Image> image;
    float fullWidth = 0;

protected:
    void LateUpdate() override;
};
