#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

// Lays a scene out for the window's shape: once when first active and again whenever the visible
// canvas changes size (a window resized or turned), like the menu's grid. A scene derives from it and
// places its parts in LayOut.
class ShapeLayout : public platform::Component {
protected:
    virtual void LayOut(const platform::CanvasRect& visible) = 0;
    // Lays out again on the next check, whatever the size (a part made since that needs its place).
    void Invalidate() { laidOutWidth = -1; }

    void Start() override { Check(); }
    void LateUpdate() override { Check(); }

private:
    void Check();
    float laidOutWidth = -1, laidOutHeight = -1;
};

// Where an interface rectangle was put by its builder (the phone's place), to put it back exactly.
struct Placement {
    platform::Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    platform::Vec3 localScale{1, 1, 1};

    static Placement Of(const platform::RectTransform& rect);
    void ApplyTo(platform::RectTransform& rect) const;
};

// The places a builder gave a scene's parts, kept before the first layout, so that every layout
// starts from them and the phone's stays exactly as built.
class PhonePlaces {
public:
    // ownHeight: the part's height is its own animation's (a drawer or a sheet that slides), never put back.
    void Keep(platform::RectTransform* rect, bool ownHeight = false);
    void Restore() const;
    // As built; the reference rectangle for a part never kept.
    const Placement& Of(const platform::RectTransform* rect) const;
    bool Empty() const { return kept.empty(); }

private:
    struct Kept {
        platform::Handle<platform::RectTransform> rect;
        Placement placement;
        bool ownHeight = false;
    };
    std::vector<Kept> kept;
};

// A board beside a column of a fixed width (the bar, the lines and the buttons), the board as large
// as the window's height allows within margins and the two centred together: the board's scale and
// the middles of both, across from the canvas' middle. The gap between them grows with the room, up
// to twice the margin.
struct BesideBoard {
    float scale = 1;
    float boardX = 0;
    float columnX = 0;
};
BesideBoard PlaceBesideBoard(const platform::CanvasRect& visible, platform::Vec2 boardSize, float columnWidth,
                             float margin);

// A legend of two entries, each a piece ("Icon") with its word ("Text", left-aligned) after it, as
// built. Beside a line: the entries either side of a line of the given half-width, their pieces
// towards it and `gap` from it, the first entry's word turned to its piece's far side. Lays out from
// the places as built (put them back first).
void PlaceLegendBeside(platform::RectTransform& first, platform::RectTransform& second, float lineHalfWidth, float gap);
// The first entry's word after its piece again, as built.
void PlaceLegendAsBuilt(platform::RectTransform& first);
