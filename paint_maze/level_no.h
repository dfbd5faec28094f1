#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Text;
}

// The "Level N" label: the stored level number plus one.
class LevelNo : public platform::Component {
public:
    platform::Handle<platform::Text> levelNoText;

protected:
    void Start() override;
};
