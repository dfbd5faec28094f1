#pragma once

#include <array>
#include <vector>


#include "platform/core/component.h"
#include "platform/core/json_value.h"
#include "platform/core/handle.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect_transform.h"

// The menu's statistics panel: opened by its button beside the gear, it reads the statistics afresh
// each time and shows a few lines per game and the recent falling-ball scores as bars.
class StatisticsPanel : public platform::Component {
public:
    // One game's lines, in catalog order.
    struct Row {
        platform::Handle<platform::Text> streak;
        platform::Handle<platform::Text> first;
        platform::Handle<platform::Text> second;
    };
    static constexpr int kRows = 5;
    static constexpr float kChartHeight = 150;  // the tallest bar, in canvas units

    platform::Handle<platform::Button> btnStatistics;
    platform::Handle<platform::Button> btnClose;
    platform::Handle<platform::SceneObject> panel;
    platform::Handle<platform::RectTransform> face;
    std::array<Row, kRows> rows;
    std::vector<platform::Handle<platform::Image>> bars;  // oldest score on the left

    // The lines of each game, in catalog order: {streak, first line, second line}.
    static std::array<std::array<std::string, 3>, kRows> Lines(const platform::JsonValue& statistics);
    // Each bar's share of the tallest, for the recent scores (0 for an empty slot).
    static std::vector<float> BarHeights(const platform::JsonValue& recent, size_t slots);

    void Open();
    void Close();

protected:
    void Start() override;

private:
    void Refresh();
};
