/*
 * Builds the statistics button and the dialog it opens, and hands the pieces to one
 * StatisticsPanel component on their common root. BuildStatisticsPanel lays out a row for each
 * catalogue game the panel has room for, then a bar chart under the last row. The streak and
 * detail texts are created empty: the builders only place them and store their pointers in the
 * component's rows and bars. Rows and chart take their heights from the same constants, so a new
 * row height moves both.
 */
#include "shell/statistics/statistics_screen.h"

#include <string>

#include "platform/ui/closable.h"
#include "platform/ui/ui_builder.h"
#include "shell/dialog_face.h"
#include "shell/game_catalog.h"
#include "shell/statistics/statistics_panel.h"
#include "shell/top_bar.h"

using namespace platform;
using namespace platform::ui;

namespace {

constexpr float kFaceWidth = 960;
constexpr float kFaceHeight = 1640;
constexpr float kRowHeight = 250;
constexpr float kRowsTop = 600;
constexpr int kBars = 10;
constexpr float kBarWidth = 56;
constexpr float kBarGap = 16;

const Color kQuiet = ReadableOn(palette::darkText.WithAlpha(0.62f), palette::panelShown);

// Centre and width come from the two edges: -300 and 450 give a text centred at 75 and 750 wide.
// With wrapping off, a long line shrinks to stay between its edges instead of running into its
// neighbour.
Text* Line(const std::string& name, SceneObject* parent, float y, float size, Color color, bool bold = false,
           float left = -300, float right = 450) {
    Text* text = CreateText(name, parent, "", size, color, (left + right) / 2, y, right - left, size * 1.5f, bold);
    text->alignment = TextAnchor::MiddleLeft;
    text->wrap = false;
    text->shrinkToFit = true;
    return text;
}

// Three rising bars on the button, the sign of a chart.
void ChartIcon(Button* button) {
    SceneObject* object = button->gameObject();
    if (SceneObject* icon = object->FindChild("Icon")) icon->SetActive(false);
    const Color ink = LabelColorOn(palette::secondary);
    const float heights[] = {26, 44, 62};
    for (int i = 0; i < 3; ++i) {
        // Half the height minus 30 puts each bar's foot at -30, so bars of 26, 44 and 62 share one
        // ground line with centres at -17, -8 and 1.
        Image* bar = CreateImage("imgChartBar" + std::to_string(i), object, Sprite{SpriteShape::RoundedRect}, ink,
                                 static_cast<float>(i - 1) * 22, heights[i] / 2 - 30, 14, heights[i]);
        bar->cornerRadius = 4;
        bar->raycastTarget = false;
    }
}

void BuildRow(SceneObject* face, int index, const GameInfo& game, StatisticsPanel::Row& row) {
    // Rows go downwards: index 0 starts at 600, index 4 at -400, and everything in a row hangs
    // from this top.
    const float top = kRowsTop - static_cast<float>(index) * kRowHeight;
    const std::string suffix = std::to_string(index);
    if (index > 0) {
        Image* rule = CreateImage("imgStatsRule" + suffix, face, Sprite{SpriteShape::RoundedRect},
                                  palette::darkText.WithAlpha(0.08f), 0, top, 860, 4);
        rule->raycastTarget = false;
    }
    Image* tile = CreateImage("imgStatsTile" + suffix, face, Sprite{SpriteShape::RoundedRect}, game.color.WithAlpha(0.18f),
                              -375, top - 110, 130, 130);
    tile->cornerRadius = 32;
    tile->raycastTarget = false;
    // A child of the tile, so 0, 0 is the tile's centre and a margin of 12 is left on each side.
    Image* icon = CreateImage("imgStatsIcon" + suffix, tile->gameObject(), Sprite{game.icon}, Color(1, 1, 1, 1), 0, 0, 106, 106);
    icon->raycastTarget = false;

    // The title and the streak share the first line, each in a part of its own.
    Text* title = Line("txtStatsGame" + suffix, face, top - 55, 50, palette::darkText, true, -300, 150);
    title->text = game.title;
    Text* streak = Line("txtStatsStreak" + suffix, face, top - 55, 38, kQuiet, false, 150, 455);
    streak->alignment = TextAnchor::MiddleRight;
    row.streak = streak;
    row.first = Line("txtStatsFirst" + suffix, face, top - 125, 38, palette::darkText);
    row.second = Line("txtStatsSecond" + suffix, face, top - 182, 38, kQuiet);
}

void BuildChart(SceneObject* face, const GameInfo& game, StatisticsPanel* panel) {
    // Four rows down and 390 more: 600 - 1000 - 390 = -790. The 4 is written out here and does not
    // follow StatisticsPanel::kRows by itself.
    const float baseline = kRowsTop - 4 * kRowHeight - 390;
    const float left = -300;
    // Ten bars of 56 with nine gaps of 16 span 704, which centres the axis at 52; being 720 wide,
    // it reaches 8 past the bars at each end.
    Image* axis = CreateImage("imgChartAxis", face, Sprite{SpriteShape::RoundedRect}, palette::darkText.WithAlpha(0.15f),
                              left + (kBars * (kBarWidth + kBarGap) - kBarGap) / 2, baseline - 4, kBars * (kBarWidth + kBarGap), 6);
    axis->raycastTarget = false;
    for (int i = 0; i < kBars; ++i) {
        const float x = left + kBarWidth / 2 + static_cast<float>(i) * (kBarWidth + kBarGap);
        // The newest round stands out in the accent colour.
        Image* bar = CreateImage("imgScoreBar" + std::to_string(i), face, Sprite{SpriteShape::RoundedRect},
                                 i == kBars - 1 ? palette::accent : game.color, x, baseline, kBarWidth, 12);
        bar->cornerRadius = 12;
        bar->raycastTarget = false;
        RectTransform* rect = bar->rectTransform();
        // With the pivot on the bottom edge, a change of height grows the bar upwards from the
        // baseline.
        rect->pivot = {0.5f, 0};
        panel->bars.emplace_back(bar);
    }
}

}  // namespace

void BuildStatisticsPanel(SceneObject* canvas) {
    SceneObject* root = CreateUIObject("PanelStatistics", canvas);
    Fill(root);
    auto* statistics = root->AddComponent<StatisticsPanel>();

    // In the top corner facing the gear, clear of the title on every shape.
    Button* open = CreateIconButton("btnStatistics", root, SpriteShape::Gear, palette::secondary, 0, 0, top_bar::buttonSize);
    RectTransform* openRect = Rect(open->gameObject());
    // Anchored to the top middle and offset by half the canvas width, so a wide window does not
    // carry the button off to its corner.
    openRect->SetAnchor({0.5f, 1});
    openRect->anchoredPosition = {-Canvas::width / 2 + top_bar::edgeInset, -top_bar::height / 2};
    ChartIcon(open);

    SceneObject* panel = CreateUIObject("panelStatistics", root);
    Fill(panel);
    SceneObject* face = CreateDialogFace(panel, "statisticsBG", kFaceWidth, kFaceHeight);
    CreateText("txtStatisticsTitle", face, "Statistics", 84, palette::darkText, 0, 715, 700, 120, true);

    const auto& games = GameCatalog();
    // Stops at the shorter of the two counts, so a short catalogue leaves the later rows without
    // texts.
    for (int i = 0; i < StatisticsPanel::kRows && i < static_cast<int>(games.size()); ++i)
        BuildRow(face, i, games[static_cast<size_t>(i)], statistics->rows[static_cast<size_t>(i)]);
    // The chart shows the last row's game and is left out when the catalogue does not reach that
    // row.
    if (games.size() >= StatisticsPanel::kRows) BuildChart(face, games[StatisticsPanel::kRows - 1], statistics);

    Button* cross = CreateIconButton("btnCloseStatistics", face, SpriteShape::Cross, palette::danger, 400, 730, 120);
    cross->gameObject()->AddComponent<Closable>();

    statistics->btnStatistics = open;
    statistics->btnClose = cross;
    statistics->panel = panel;
    statistics->face = Rect(face);
}
