/*
 * Places the puzzle to suit the window: one column at the phone's measures, or an enlarged padlock
 * beside a side column where there is room. LayOut compares the visible size, the wheel count and
 * the completed panel with what it last laid out; on a change it picks an Arrangement and hands it
 * to PlaceLock, PlaceSide and PlaceCards. Only the lock's parts scale with grow. Sizes and places
 * are worked out from the constants each time, so repeated layouts do not add up.
 */
#include "code_breaking/puzzle_layout.h"

#include <algorithm>
#include <string>

#include "code_breaking/drum_drag.h"
#include "code_breaking/padlock.h"
#include "code_breaking/row_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui_builder.h"

namespace code_breaking {

using namespace platform;
using namespace platform::ui;

namespace {

// The phone's measures, canvas units; a wide window grows the padlock's by one factor.
constexpr float kLockWidth = 920, kLockHeight = 520, kLockRadius = 56;
// Sides of the two shackles' squares, in the order of the shackles list; the larger comes first
// because kLockReach uses it.
constexpr float kShackles[2] = {372, 316};
constexpr float kLift = 120;
constexpr float kWheelWidth = 190, kArrowHeight = 120, kDrumHeight = 220, kWheelSpacing = 30;

// The phone's column: the middles of its rows, from the screen's middle.
constexpr float kSubtitleY = 700, kLockY = 225, kHintY = -80, kSubmitY = -195, kHistoryY = -590;
constexpr float kHistoryWidth = 1000, kHistoryHeight = 520;
constexpr float kLegendBelow = 50;  // the legend's line below the history card

// The wide side column, below the bar: the history card grows down to leave room for its legend.
constexpr float kSideSubtitleY = 680, kSideHintY = 570, kSideSubmitY = 440;
constexpr float kSideHistoryTop = 250, kSideHistoryHeight = 1000;
constexpr float kColumnGap = 160, kMargin = 80;
// Closed, the padlock reaches from its body's foot to the shackle's top; open, the shackle lifts.
constexpr float kLockReach = kLockHeight + kShackles[0] / 2 + kLift;
constexpr float kMostGrow = 2.1f, kLeastGrow = 1.1f;

void Corners(SceneObject* owner, float radius) {
    for (const char* part : {"Face", "Shadow"})
        if (SceneObject* child = owner ? owner->FindChild(part) : nullptr)
            if (Image* image = child->GetComponent<Image>()) image->cornerRadius = radius;
}

void Font(SceneObject* object, float size) {
    if (Text* text = object ? object->GetComponent<Text>() : nullptr) text->fontSize = size;
}

void PlaceArrowKey(SceneObject* key, float y, float grow) {
    if (!key) return;
    const float height = kArrowHeight * grow;
    Place(key, 0, y, (kWheelWidth - 20) * grow, height);
    // The cap is taken before scaling, so the radius stays within half the key's height at every
    // grow.
    Corners(key, std::min(palette::cornerRadius, kArrowHeight / 2) * grow);
    if (SceneObject* glyph = key->FindChild("Icon")) Place(glyph, 0, 0, 76 * grow, 76 * grow);
}

void MoveY(SceneObject* object, float y) {
    if (object) Rect(object)->anchoredPosition.y = y;
}

}  // namespace

PuzzleLayout::Arrangement PuzzleLayout::ArrangementFor(const CanvasRect& visible) {
    Arrangement column;
    const float byHeight = (visible.height - 2 * kMargin) / kLockReach;
    // Negative in a narrow window: 1080 wide gives (1080 - 160 - 160 - 1000) / 920, about -0.26,
    // so the column is kept.
    const float byWidth = (visible.width - 2 * kMargin - kColumnGap - kHistoryWidth) / kLockWidth;
    const float grow = std::min({byHeight, byWidth, kMostGrow});
    if (grow < kLeastGrow) return column;
    // The padlock and the column side by side, the pair centred on the screen.
    const float total = kLockWidth * grow + kColumnGap + kHistoryWidth;
    // At grow 2.1 the total is 1932 + 160 + 1000 = 3092. The lock's middle is then -1546 + 966 =
    // -580 and the column's 1546 - 500 = 1046, which leaves the gap from 386 to 546.
    return {true, grow, -total / 2 + kLockWidth * grow / 2, total / 2 - kHistoryWidth / 2};
}

void PuzzleLayout::PlaceWheel(SceneObject& wheel, float grow) {
    Place(&wheel, 0, 0, kWheelWidth * grow, (2 * kArrowHeight + kDrumHeight + 40) * grow);
    // Unscaled this is 190: the drum ends at 110 and the key spans 130 to 250, a gap of 20 and
    // exactly half the wheel's height of 500.
    const float keyY = ((kDrumHeight + kArrowHeight) / 2 + 20) * grow;
    for (SceneObject* part : wheel.Children()) {
        const std::string& name = part->name;
        // These rfind tests ask whether the name starts with the text, so a name with a suffix
        // still matches.
        if (name.rfind("btnUpper", 0) == 0) PlaceArrowKey(part, keyY, grow);
        else if (name.rfind("btnLower", 0) == 0) PlaceArrowKey(part, -keyY, grow);
        else if (name.rfind("Drum", 0) == 0) {
            Place(part, 0, 0, kWheelWidth * grow, kDrumHeight * grow);
            Corners(part, 30 * grow);
            float seamY = 52 * grow;
            for (SceneObject* piece : part->Children()) {
                const std::string& pieceName = piece->name;
                if (pieceName == "Seam") {
                    Place(piece, 0, seamY, (kWheelWidth - 36) * grow, 3 * grow);
                    // The sign flips after each seam, so the first lands above the digit and the
                    // second below.
                    seamY = -seamY;
                } else if (pieceName.rfind("txtAbove", 0) == 0 || pieceName.rfind("txtBelow", 0) == 0) {
                    Place(piece, 0, (pieceName[3] == 'A' ? 80 : -80) * grow, kWheelWidth * grow, 56 * grow);
                    Font(piece, 40 * grow);
                } else if (pieceName.rfind("txtNum", 0) == 0) {
                    Place(piece, 0, 0, kWheelWidth * grow, 110 * grow);
                    Font(piece, 112 * grow);
                }
            }
            // Scaled with the drum, so a digit takes the same share of its height to drag at every
            // size.
            if (auto* drag = part->GetComponent<DrumDrag>()) drag->digitHeight = 90 * grow;
        }
    }
}

void PuzzleLayout::PlaceLock(const Arrangement& arrangement) {
    // Wide at grow 2.1, y is -306 * 2.1 / 2 = -321.3: the body reaches down to -867.3 and the
    // lifted shackle up to 867.3.
    const float grow = arrangement.grow;
    // Wide, the padlock's reach, its lifted shackle included, is centred on the height.
    const float y = arrangement.wide ? -(kShackles[0] / 2 + kLift) * grow / 2 : kLockY;
    SceneObject* body = lock.Get();
    if (!body) return;
    Place(body, arrangement.lockX, y, kLockWidth * grow, kLockHeight * grow);
    Corners(body, kLockRadius * grow);
    if (SceneObject* rim = body->FindChild("LockRim")) Place(rim, 0, (kLockHeight / 2 - 14) * grow, (kLockWidth - 60) * grow, 8 * grow);
    if (SceneObject* cells = body->FindChild("cellContainer")) {
        // Four wheels take 4 * 190 + 3 * 30 = 850 of these 880 units.
        Place(cells, 0, 0, (kLockWidth - 40) * grow, (kLockHeight - 20) * grow);
        for (SceneObject* wheel : cells->Children()) PlaceWheel(*wheel, grow);
        // PlaceWheel has put every wheel at x 0 in its new size, so the row must be laid out after
        // it.
        if (auto* row = cells->GetComponent<RowLayout>()) {
            row->spacing = kWheelSpacing * grow;
            row->Layout();
        }
    }
    Padlock* lockLook = padlock.Get();
    if (lockLook) lockLook->lift = kLift * grow;
    // An open lock has its shackles placed already lifted. TakeRestingPlaces gets the same amount
    // to subtract, so they later close to the right height.
    const float lifted = lockLook && lockLook->isOpen() ? kLift * grow : 0;
    for (size_t i = 0; i < shackles.size() && i < 2; ++i)
        if (RectTransform* shackle = shackles[i].Get()) {
            // The shackle's middle sits on the body's top edge, so half its square stands above:
            // the kShackles[0] / 2 in kLockReach.
            Place(shackle->gameObject(), arrangement.lockX, y + kLockHeight * grow / 2 + lifted, kShackles[i] * grow,
                  kShackles[i] * grow);
        }
    if (lockLook) lockLook->TakeRestingPlaces(lifted);
}

void PuzzleLayout::PlaceSide(const Arrangement& arrangement) {
    const bool wide = arrangement.wide;
    const float x = arrangement.sideX;
    if (SceneObject* line = subtitle.Get()) Place(line, x, wide ? kSideSubtitleY : kSubtitleY, 900, 56);
    if (SceneObject* line = hint.Get()) Place(line, x, wide ? kSideHintY : kHintY, 900, 80);
    if (SceneObject* button = submit.Get()) Place(button, x, wide ? kSideSubmitY : kSubmitY, 520, 130);
    if (SceneObject* bar = topBar.Get()) Rect(bar)->anchoredPosition = {x, 0};
    SceneObject* card = history.Get();
    if (!card) return;
    const float height = wide ? kSideHistoryHeight : kHistoryHeight;
    // Wide, a top of 250 and a height of 1000 put the card's middle at -250.
    Place(card, x, wide ? kSideHistoryTop - height / 2 : kHistoryY, kHistoryWidth, height);
    // The legend keeps its line under the card and the more-above tab its place on the card's top edge.
    if (SceneObject* legend = card->FindChild("panelValidInvalid"))
        for (SceneObject* part : legend->Children())
            if (part->name.rfind("legend", 0) == 0) MoveY(part, -height / 2 - kLegendBelow);
    if (SceneObject* frame = card->FindChild("scrollView")) MoveY(frame->FindChild("imgMoreAbove"), height / 2);
}

void PuzzleLayout::PlaceCards(const Arrangement& arrangement) {
    // The result cards stand in the side column, beside the padlock that opens or stays shut.
    for (SceneObject* cover : {failedPanel.Get(), laidOutComplete.Get()})
        if (SceneObject* card = cover ? cover->FindChild("Card") : nullptr) Rect(card)->anchoredPosition.x = arrangement.sideX;
    // The guide's words take the submit button's place, empty until every wheel has a digit, which is
    // after the guide has gone.
    if (SceneObject* card = guideCard.Get())
        Rect(card)->anchoredPosition = arrangement.wide ? Vec2{arrangement.sideX, kSideSubmitY - 20} : guideCardBuilt;
}

void PuzzleLayout::Start() {
    // Must be read before the first LayOut, which may move the card; returning to the column
    // restores this place.
    if (SceneObject* card = guideCard.Get()) guideCardBuilt = Rect(card)->anchoredPosition;
    LayOut();
}

void PuzzleLayout::LayOut() {
    const CanvasRect& visible = CanvasArea::Of(GetEngine()).visible;
    SceneObject* cells = lock ? lock->FindChild("cellContainer") : nullptr;
    const size_t wheels = cells ? cells->Children().size() : 0;
    SceneObject* complete = gameObject()->FindChild("panelComplete");
    // A completed panel made after the last layout still needs its card placed, though the window
    // is unchanged. One that has gone calls for nothing.
    const bool newComplete = complete && complete != laidOutComplete.Get();
    if (visible.width == laidOutWidth && visible.height == laidOutHeight && wheels == laidOutWheels && !newComplete) return;
    laidOutWidth = visible.width, laidOutHeight = visible.height, laidOutWheels = wheels;
    // Set before PlaceCards, which finds the completed panel through this handle.
    laidOutComplete = complete;
    const Arrangement arrangement = ArrangementFor(visible);
    PlaceLock(arrangement);
    PlaceSide(arrangement);
    PlaceCards(arrangement);
}

}  // namespace code_breaking
