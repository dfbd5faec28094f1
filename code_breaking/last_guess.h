#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect_transform.h"

namespace code_breaking {

// The newest row of the history, repeated on a panel that covers the history (the out-of-attempts
// panel), so the player sees what the last guess told them before choosing.
class LastGuess : public platform::Component {
public:
    platform::Handle<platform::RectTransform> history;  // the rows' parent
    std::vector<platform::Handle<platform::Image>> imgCell;
    std::vector<platform::Handle<platform::Text>> txtCellValue;

protected:
    void LateUpdate() override;
};

}  // namespace code_breaking
