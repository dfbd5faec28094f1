#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/graphics.h"

namespace code_breaking {

// A small mark in the corner of a hint cell that tells the hints apart without their colours: it
// follows the colour the cell is painted in and hides while the cell shows no hint.
class HintMark : public platform::Component {
public:
    platform::Handle<platform::Image> cell;
    platform::Handle<platform::Image> mark;

protected:
    void LateUpdate() override;
};

}  // namespace code_breaking
