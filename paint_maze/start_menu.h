#pragma once

#include "platform/core/component.h"

// The start menu's behaviour: nothing beyond being there.
class StartMenu : public platform::Component {
public:
    void Play() {}
};
