#include "code_breaking/horizontal_card.h"

#include <string>

#include "code_breaking/hint_paint.h"

void HorizontalCard::Init(const std::vector<code_breaking::InputIfo>& previousInputInfo) {
    for (size_t i = 0; i < txtCellValue.size(); ++i) {
        // A short record list or a missing image leaves that cell as the template drew it.
        if (i >= previousInputInfo.size()) break;
        const code_breaking::InputIfo& info = previousInputInfo[i];
        if (auto* label = txtCellValue[i].Get()) label->text = std::to_string(info.value);
        if (i < imgCell.size())
            if (auto* image = imgCell[i].Get()) image->color = code_breaking::ToColor(info.colorCode);
    }
}
