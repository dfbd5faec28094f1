#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/graphics.h"

namespace Plummet {

// A row of small hearts under the lives counter: one shown for every life left.
class LivesHearts : public platform::Component {
public:
    std::vector<platform::Handle<platform::Image>> pips;

protected:
    void LateUpdate() override;
};

}  // namespace Plummet
