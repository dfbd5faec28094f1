#pragma once

#include "platform/core/component.h"

namespace code_breaking {

// Lines its shown children up left to right, centred, at their own widths; the wheels' container.
class RowLayout : public platform::Component {
public:
    float spacing = 30;
    void Layout();

protected:
    void LateUpdate() override { Layout(); }
};

}  // namespace code_breaking
