#pragma once

#include <string>

#include "platform/core/component.h"

// Writes the level clock's seconds on its label whenever it is shown ("Time 12.3 s").
class ClearTimeLabel : public platform::Component {
public:
    static std::string Format(float seconds);

protected:
    void OnEnable() override;
};
