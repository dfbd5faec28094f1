/*
 * Chooses between the column as built and two enlarged arrangements, taking whichever gives the
 * bigger board, then moves the parts to suit. Each layout starts again from the kept phone places,
 * so changes of window shape don't add up.
 */
#include "shell/board_layout.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_builder.h"

using namespace platform;
using platform::ui::Rect;

namespace {

constexpr float kMargin = 60;
// The narrowest window that takes the legend beside the turn line: the phone's column below it.
constexpr float kGrownWidth = 1400;

}  // namespace

BoardLayout::Fit BoardLayout::FitFor(const CanvasRect& visible) const {
    if (visible.width < kGrownWidth) return {};
    const Vec2 reach{boardWidth, boardTop - boardBottom};

    const Room room = GrownRoom(visible);
    Fit grown{Shape::GrownColumn};
    grown.scale = std::min((room.top - room.bottom) / reach.y, (visible.width - 2 * kMargin) / reach.x);
    // Puts the board's top edge at room.top: with boardTop 500, scale 1.2 and room.top 700, the
    // middle lands at 100.
    grown.board = {0, room.top - boardTop * grown.scale};

    const BesideBoard beside = PlaceBesideBoard(visible, reach, Canvas::width, kMargin);
    // Centres the board's reach rather than its origin: boardTop 500 and boardBottom -300 at scale
    // 1.5 give y = -150.
    Fit wide{Shape::Beside, beside.scale, {beside.boardX, -(boardTop + boardBottom) / 2 * beside.scale}, beside.columnX};

    const Fit& larger = wide.scale > grown.scale ? wide : grown;
    // A tie goes to the grown column; at a scale of 1 or less the column as built stays.
    return larger.scale > 1 ? larger : Fit{};
}

void BoardLayout::LayOut(const CanvasRect& visible) {
    // Keeps places only while none are kept, before this layout moves anything.
    if (phone.Empty()) {
        for (RectTransform* rect : {board.Get(), legend.Get(), legendYou.Get(), legendAi.Get()}) phone.Keep(rect);
        for (RectTransform* entry : {legendYou.Get(), legendAi.Get()})
            if (entry)
                for (SceneObject* part : entry->gameObject()->Children()) phone.Keep(Rect(part));
        KeepPhonePlaces(phone);
    }
    phone.Restore();
    if (RectTransform* you = legendYou.Get()) PlaceLegendAsBuilt(*you);
    fit = FitFor(visible);
    if (fit.shape != Shape::Column)
        if (RectTransform* rect = board.Get()) {
            rect->anchoredPosition = fit.board;
            rect->localScale = {fit.scale, fit.scale, 1};
        }
    if (fit.shape == Shape::GrownColumn) LayOutGrown(visible);
    if (fit.shape == Shape::Beside) LayOutBeside();
    LaidOut();
}

void BoardLayout::PlaceLegendBesideLine(float lineY, float lineWidth, float gap) {
    if (RectTransform* rect = legend.Get()) rect->anchoredPosition.y = lineY;
    if (legendYou && legendAi) PlaceLegendBeside(*legendYou, *legendAi, lineWidth / 2, gap);
}
