#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Text;
}

// Gives each of its labels a bright colour of its own, drawn anew on every load.
class TextRandomColor : public platform::Component {
public:
    std::vector<platform::Handle<platform::Text>> text;

protected:
    void Start() override;
};
