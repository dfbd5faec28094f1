/*
 * Picks a column of wide cards or a grid of tiles for the visible canvas and puts the menu's cards
 * and their parts in place. LayOut runs from Start and then every frame, but goes on only when the
 * visible size differs from the one it last handled. It asks ArrangementFor for the columns and
 * the growth, places each card from these, and hands it to LayOutCard for its inner parts. Those
 * parts are found by name, so the names must match the ones the cards are built with.
 */
#include "shell/menu_grid.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

using namespace platform;
using namespace platform::ui;

namespace {

constexpr float kCardWidth = 900, kCardHeight = 220, kCardSpacing = 50;
constexpr float kTileWidth = 640, kTileHeight = 420, kTileSpacing = 40, kMargin = 60;

// Spacing lies only between tiles: three columns take 3 * 640 + 2 * 40 = 2000.
float RowWidth(int columns) { return static_cast<float>(columns) * kTileWidth + static_cast<float>(columns - 1) * kTileSpacing; }

// A card without the named part is passed over; one without progress has no imgProgress, for
// example.
void PlaceChild(SceneObject& card, const char* name, float x, float y, float width, float height) {
    if (SceneObject* child = card.FindChild(name)) Place(child, x, y, width, height);
}

}  // namespace

// Tries one row, then three and two columns, and stays with the column of one when none fits, as
// with fewer than two cards. For five cards in a visible width of 3413.3, roomX is 3293.3: one row
// needs 3360 and drops out, three columns need 2000 and fit.
MenuGrid::Arrangement MenuGrid::ArrangementFor(const CanvasRect& visible, int count, float centreY, float topOfRoom) {
    const float roomX = visible.width - 2 * kMargin;
    const float bottom = visible.y - Canvas::height / 2 + kMargin;  // from the canvas' middle
    // The grid is centred on centreY, so the nearer of the two limits counts twice. With centreY
    // -150, topOfRoom 540 and bottom -900, the distances are 690 and 750, and roomY is 1380.
    const float roomY = 2 * std::min(topOfRoom - centreY, centreY - bottom);
    Arrangement best;
    for (int columns : {count, 3, 2}) {
        if (columns < 2 || columns > count || RowWidth(columns) > roomX) continue;
        const int rows = (count + columns - 1) / columns;
        const float gridY = static_cast<float>(rows) * kTileHeight + static_cast<float>(rows - 1) * kTileSpacing;
        if (gridY > roomY) continue;
        // Tiles grow into the room the window leaves, up to half again their size.
        const float grow = std::clamp(std::min(roomX / RowWidth(columns), roomY / gridY), 1.0f, 1.5f);
        // The first grid that fits replaces the column even at a growth of 1. After that a later
        // one must win by more than 0.01, so near ties, such as two grids both held at 1.5, go to
        // the one with more columns.
        if (best.columns == 1 || grow > best.grow + 0.01f) best = {columns, grow};
    }
    return best;
}

// Each position and size is worked out from its base number times grow, not from its present
// value, so a card can be laid out again and again, or turn from tile to wide card and back,
// without drifting.
void MenuGrid::LayOutCard(SceneObject& card, bool tile, float grow) {
    const bool progress = card.FindChild("imgProgress") != nullptr;
    auto place = [&](const char* name, float x, float y, float width, float height) {
        PlaceChild(card, name, x * grow, y * grow, width * grow, height * grow);
    };
    if (tile) {
        // The icon and the play button across the top, the words beneath, left-aligned.
        place("imgIconTile", -180, 90, 170, 170);
        place("imgIcon", -180, 90, 140, 140);
        place("imgPlay", 210, 90, 110, 110);
        place("Text", 0, -30, 560, 90);
        place("txtTagline", 0, -95, 560, 60);
        place("imgProgress", -160, -158, 240, 56);
    } else {
        // The icon at the left, the play button at the right, the words between; a progress chip
        // beneath the tagline moves the two lines above up for it.
        place("imgIconTile", -330, 0, 170, 170);
        place("imgIcon", -330, 0, 140, 140);
        place("imgPlay", 370, 0, 110, 110);
        place("Text", 50, progress ? 46 : 28, 540, 90);
        place("txtTagline", 50, progress ? -14 : -44, 540, 60);
        place("imgProgress", -100, -72, 240, 56);
    }
    // Grown tiles draw their words larger too, sharp at their size rather than a small picture stretched.
    auto size = [&](SceneObject* object, float fontSize) {
        if (Text* text = object ? object->GetComponent<Text>() : nullptr) text->fontSize = fontSize * grow;
    };
    size(card.FindChild("Text"), 58);
    size(card.FindChild("txtTagline"), 40);
    if (SceneObject* chip = card.FindChild("imgProgress")) {
        size(chip->FindChild("txtProgress"), 40);
        if (SceneObject* label = chip->FindChild("txtProgress")) Place(label, 0, 0, 236 * grow, 56 * grow);
        // Half the chip's height of 56, so its ends stay round at any growth.
        if (Image* image = chip->GetComponent<Image>()) image->cornerRadius = 28 * grow;
    }
    if (Image* tileImage = card.FindChild("imgIconTile") ? card.FindChild("imgIconTile")->GetComponent<Image>() : nullptr)
        tileImage->cornerRadius = 40 * grow;
    if (SceneObject* play = card.FindChild("imgPlay"))
        if (SceneObject* arrow = play->FindChild("imgPlayArrow")) Place(arrow, 4 * grow, 0, 48 * grow, 48 * grow);
}

void MenuGrid::LayOut() {
    const CanvasRect& visible = CanvasArea::Of(GetEngine()).visible;
    // The stored size starts at -1, so the first call gets through. Later changes to cards,
    // centreY or topOfRoom alone do not lead to a new layout; the visible size has to change too.
    if (visible.width == laidOutWidth && visible.height == laidOutHeight) return;
    laidOutWidth = visible.width, laidOutHeight = visible.height;
    const int count = static_cast<int>(cards.size());
    const Arrangement arrangement = ArrangementFor(visible, count, centreY, topOfRoom);
    const int columns = arrangement.columns;
    const bool tiles = columns > 1;
    const float grow = arrangement.grow;
    const int rows = (count + columns - 1) / columns;
    const float stepX = tiles ? (kTileWidth + kTileSpacing) * grow : 0;
    const float stepY = tiles ? (kTileHeight + kTileSpacing) * grow : kCardHeight + kCardSpacing;
    for (int i = 0; i < count; ++i) {
        SceneObject* card = cards[static_cast<size_t>(i)].Get();
        // An empty handle still counts towards the rows and keeps its place, so the other cards do
        // not move up.
        if (!card) continue;
        // The last row may be short: with five cards in three columns, row 1 holds min(3, 5 - 3) =
        // 2. Those two stand at -0.5 and 0.5 steps, which centres them.
        const int row = i / columns, inRow = std::min(columns, count - row * columns);
        const float x = (static_cast<float>(i % columns) - static_cast<float>(inRow - 1) / 2) * stepX;
        // Row 0 is the top one, as y grows upwards. Two rows at a growth of 1.5 have a step of 460
        // * 1.5 = 690, so they stand at -150 + 345 = 195 and -150 - 345 = -495.
        const float y = centreY + (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * stepY;
        Place(card, x, y, tiles ? kTileWidth * grow : kCardWidth, tiles ? kTileHeight * grow : kCardHeight);
        LayOutCard(*card, tiles, grow);
    }
}
