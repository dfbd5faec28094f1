/*
 * Builds the map's buttons, panel and tiles and hands them to a LevelMap component, which runs
 * them from then on. The two opening buttons hang under the tap-to-play object, everything else
 * under a holder that fills the root. BuildTile lays out one slot of the grid, and BuildLevelMap
 * calls it once for each slot of a page.
 */
#include "paint_maze/level_map_screen.h"

#include <string>

#include "paint_maze/level_map.h"
#include "platform/ui/closable.h"
#include "platform/ui/ui_builder.h"
#include "shell/dialog_face.h"

using namespace platform;
using namespace platform::ui;

namespace {

constexpr int kColumns = 5;
constexpr float kTileWidth = 160;
constexpr float kTileHeight = 200;
constexpr float kStepX = 180;
constexpr float kStepY = 220;

LevelMap::Tile BuildTile(SceneObject* card, int slot) {
    // Slots run left to right, then down: slot 7 is column 2, row 1, which gives x = 0 and y = 330
    // - 220 = 110.
    const int column = slot % kColumns, row = slot / kColumns;
    const float x = (static_cast<float>(column) - 2) * kStepX;
    const float y = 330 - static_cast<float>(row) * kStepY;
    LevelMap::Tile tile;
    Button* button = CreateButton("btnMapLevel" + std::to_string(slot), card, "", palette::panel, x, y, kTileWidth,
                                  kTileHeight);
    SceneObject* object = button->gameObject();
    // The button's own label is hidden, since the tile has separate texts for its number and time.
    if (SceneObject* label = object->FindChild("Text")) label->SetActive(false);
    tile.button = button;
    tile.number = CreateText("txtMapNumber", object, "1", 56, palette::darkText, 0, 42, kTileWidth, 70, true);
    for (int s = 0; s < 3; ++s) {
        Image* star = CreateImage("imgMapStar" + std::to_string(s), object, Sprite{SpriteShape::Star}, palette::accent,
                                  (static_cast<float>(s) - 1) * 44, -18, 40, 40);
        // The stars lie on top of the button and must not take the taps meant for it.
        star->raycastTarget = false;
        tile.stars[static_cast<size_t>(s)] = star;
    }
    tile.time = CreateText("txtMapTime", object, "", 38, palette::darkText, 0, -66, kTileWidth - 8, 50);
    // The time stays on one line and shrinks when it is too wide for the tile.
    tile.time->wrap = false;
    tile.time->shrinkToFit = true;
    return tile;
}

}  // namespace

LevelMap* BuildLevelMap(SceneObject* root, SceneObject* tapToPlay) {
    SceneObject* holder = CreateUIObject("LevelMap", root);
    Fill(holder);
    auto* map = holder->AddComponent<LevelMap>();

    // Below the tap-to-play pill; they go with the overlay once play starts.
    Button* open = CreateButton("btnLevels", tapToPlay, "Levels", palette::secondary, -190, -880, 340, 110, 48);
    map->btnOpen = open;
    map->btnDaily = CreateButton("btnDailyMaze", tapToPlay, "Daily maze", palette::accent, 190, -880, 340, 110, 48);

    SceneObject* panel = CreateUIObject("LevelMapPanel", holder);
    Fill(panel);
    SceneObject* card = CreateDialogFace(panel, "LevelMapCard", 960, 1260);
    CreateText("txtLevelMapTitle", card, "Levels", 84, palette::darkText, 0, 540, 600, 120, true);
    // The order matters: LevelMap works out a level's number from the tile's place in this list.
    // Twenty slots in five columns make four rows, with y from 330 down to -330.
    for (int slot = 0; slot < LevelMap::kPerPage; ++slot) map->tiles.push_back(BuildTile(card, slot));

    Button* previous = CreateIconButton("btnMapPrevious", card, SpriteShape::Arrow, palette::secondary, -360, -550, 110);
    Button* next = CreateIconButton("btnMapNext", card, SpriteShape::Arrow, palette::secondary, 360, -550, 110);
    // Both buttons use the same arrow shape, turned a quarter in opposite directions.
    if (SceneObject* icon = previous->gameObject()->FindChild("Icon")) icon->GetComponent<Image>()->rotation = 90;
    if (SceneObject* icon = next->gameObject()->FindChild("Icon")) icon->GetComponent<Image>()->rotation = -90;
    map->txtPage = CreateText("txtMapPage", card, "", 40, ReadableOn(palette::darkText.WithAlpha(0.6f), palette::panelShown),
                              0, -550, 500, 70);

    Button* cross = CreateIconButton("btnCloseLevelMap", card, SpriteShape::Cross, palette::danger, 400, 560, 120);
    cross->gameObject()->AddComponent<Closable>();

    // The handles have to be set by the time the map's Start runs, because it adds listeners only
    // to the buttons it finds then.
    map->btnClose = cross;
    map->btnPrevious = previous;
    map->btnNext = next;
    map->panel = panel;
    return map;
}
