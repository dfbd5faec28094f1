/*
 * Fits interface parts to the canvas shape. Check compares the visible size with the last one laid
 * out and hands a changed size to the scene's LayOut. PhonePlaces supplies the starting positions,
 * so a layout can restore them before moving anything. PlaceBesideBoard only computes numbers,
 * while the legend functions move the entries' children directly.
 */
#include "shell/shape_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui_builder.h"

using namespace platform;
using platform::ui::Rect;

namespace {

RectTransform* Part(RectTransform& entry, const char* name) {
    SceneObject* part = entry.gameObject()->FindChild(name);
    return part ? Rect(part) : nullptr;
}

// How far the piece's outer edge lies from the entry's middle.
float PieceReach(RectTransform& entry) {
    // The absolute values make the reach the same before and after mirroring: a piece at x -30, 40
    // wide at scale 1, reaches 50 either way.
    RectTransform* icon = Part(entry, "Icon");
    return icon ? std::fabs(icon->anchoredPosition.x) + icon->sizeDelta.x * std::fabs(icon->localScale.x) / 2 : 0;
}

void SetWordAlignment(RectTransform& entry, TextAnchor alignment) {
    if (RectTransform* word = Part(entry, "Text"))
        if (Text* text = word->gameObject()->GetComponent<Text>()) text->alignment = alignment;
}

}  // namespace

void ShapeLayout::Check() {
    const CanvasRect& visible = CanvasArea::Of(GetEngine()).visible;
    if (visible.width == laidOutWidth && visible.height == laidOutHeight) return;
    // Stored before LayOut runs, so an Invalidate called from inside LayOut survives and causes
    // another pass at the next check.
    laidOutWidth = visible.width, laidOutHeight = visible.height;
    LayOut(visible);
}

Placement Placement::Of(const RectTransform& rect) {
    return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition, rect.sizeDelta, rect.localScale};
}

void Placement::ApplyTo(RectTransform& rect) const {
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = anchoredPosition;
    rect.sizeDelta = sizeDelta;
    rect.localScale = localScale;
}

void PhonePlaces::Keep(RectTransform* rect, bool ownHeight) {
    if (rect) kept.push_back({rect, Placement::Of(*rect), ownHeight});
}

void PhonePlaces::Restore() const {
    for (const Kept& part : kept) {
        RectTransform* rect = part.rect.Get();
        if (!rect) continue;
        // Read before ApplyTo overwrites it, so a sliding part keeps its current height while the
        // rest of its placement returns.
        const float height = rect->anchoredPosition.y;
        part.placement.ApplyTo(*rect);
        if (part.ownHeight) rect->anchoredPosition.y = height;
    }
}

// The reference points into the kept list, so a later Keep may invalidate it.
const Placement& PhonePlaces::Of(const RectTransform* rect) const {
    static const Placement none{};
    for (const Kept& part : kept)
        if (part.rect.Get() == rect) return part.placement;
    return none;
}

BesideBoard PlaceBesideBoard(const CanvasRect& visible, Vec2 boardSize, float columnWidth, float margin) {
    BesideBoard placed;
    placed.scale = std::max(0.0f, std::min((visible.height - 2 * margin) / boardSize.y,
                                           (visible.width - columnWidth - 3 * margin) / boardSize.x));
    const float boardWidth = boardSize.x * placed.scale;
    const float spare = std::max(0.0f, visible.width - boardWidth - columnWidth);
    // With a 1000 by 600 canvas, a 500 square board, a column of 200 and a margin of 20, the scale
    // is 1.12 and the spare width 240. A third, 80, is cut to a gap of 40, which leaves 100
    // outside each end, boardX -120 and columnX 300.
    const float gap = std::clamp(spare / 3, margin, 2 * margin);
    const float outside = std::max(0.0f, (spare - gap) / 2);
    placed.boardX = -visible.width / 2 + outside + boardWidth / 2;
    placed.columnX = placed.boardX + boardWidth / 2 + gap + columnWidth / 2;
    return placed;
}

// Mirroring negates the current x, so a second call without restoring the places would turn the
// first entry back.
void PlaceLegendBeside(RectTransform& first, RectTransform& second, float lineHalfWidth, float gap) {
    // The first entry mirrored, its word before its piece, so both pieces face the line.
    for (const char* name : {"Icon", "Text"})
        if (RectTransform* part = Part(first, name)) part->anchoredPosition.x = -part->anchoredPosition.x;
    SetWordAlignment(first, TextAnchor::MiddleRight);
    first.anchoredPosition.x = -(lineHalfWidth + gap + PieceReach(first));
    second.anchoredPosition.x = lineHalfWidth + gap + PieceReach(second);
}

// Placement holds no text alignment, so restoring the places alone would leave the word
// right-aligned.
void PlaceLegendAsBuilt(RectTransform& first) { SetWordAlignment(first, TextAnchor::MiddleLeft); }
