#pragma once

#include "code_breaking/input_handler.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/graphics.h"

namespace code_breaking {

// The faint digits above and below a wheel's own, so the drum reads as a turning wheel: the next
// digit up sits above, the next one down below. Blank while the wheel is unset.
class DrumDigits : public platform::Component {
public:
    platform::Handle<InputHandler> wheel;
    platform::Handle<platform::Text> txtAbove;
    platform::Handle<platform::Text> txtBelow;

protected:
    void LateUpdate() override;
};

}  // namespace code_breaking
