#pragma once

#include <vector>

#include "code_breaking/hints.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/graphics.h"

// One row of the attempt history: the guessed digits, each on its hint colour.
class HorizontalCard : public platform::Component {
public:
    std::vector<platform::Handle<platform::Text>> txtCellValue;
    std::vector<platform::Handle<platform::Image>> imgCell;

    void Init(const std::vector<code_breaking::InputIfo>& previousInputInfo);
};
