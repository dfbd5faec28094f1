#include "four_in_a_row/game_over_sheet.h"

#include "four_in_a_row/game_over_buttons.h"
#include "platform/ui/ui_builder.h"

using namespace platform;
using namespace platform::ui;

namespace {

void PlaceChild(SceneObject& parent, const char* name, float x, float y, float width, float height) {
    if (SceneObject* child = parent.FindChild(name)) Place(child, x, y, width, height);
}

}  // namespace

SceneObject* CreateGameOverSheet(SceneObject* parent) {
    SceneObject* panel = CreateUIObject("panelGameOverButtons", parent);
    RectTransform* rt = Rect(panel);
    rt->SetAnchor({0.5f, 0});
    rt->pivot = {0.5f, 0};
    rt->anchoredPosition = {0, -640};
    // Opaque, so that nothing of the table shows through the sheet.
    SceneObject* card = CreatePanel("Card", panel, Color(1, 1, 1, 1), 0, 0, 0, 0, 56)->gameObject()->Parent();
    CreateText("txtGameOver", card, "Game over", 56, palette::darkText.WithAlpha(0.7f), 0, 0, 0, 0, true);
    Button* again = CreateButton("btnPlayAgain", card, "Play Again", palette::primary, 0, 0, 600, 170, 66);
    Button* home = CreateIconButton("btnHome", card, SpriteShape::Home, palette::secondary, 0, 0, 170);
    auto* buttons = panel->AddComponent<GameOverButtons>();
    buttons->btnPlayAgain = again;
    buttons->btnHome = home;
    LayOutGameOverSheet(*panel, false);
    return panel;
}

void LayOutGameOverSheet(SceneObject& sheet, bool row) {
    RectTransform* rt = Rect(&sheet);
    SceneObject* card = sheet.FindChild("Card");
    if (!rt || !card) return;
    if (row) {
        rt->sizeDelta = {1320, 250};
        Place(card, 0, 20, 1320, 210);
        PlaceChild(*card, "txtGameOver", -440, 0, 360, 90);
        PlaceChild(*card, "btnPlayAgain", 120, 0, 600, 170);
        PlaceChild(*card, "btnHome", 540, 0, 170, 170);
    } else {
        rt->sizeDelta = {1040, 440};
        Place(card, 0, 20, 1040, 400);
        PlaceChild(*card, "txtGameOver", 0, 120, 900, 90);
        PlaceChild(*card, "btnPlayAgain", -110, -50, 600, 170);
        PlaceChild(*card, "btnHome", 330, -50, 170, 170);
    }
}
