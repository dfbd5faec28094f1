#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"

// Lays the menu's game cards out for the window's shape, again whenever its width changes: on a phone
// a column of wide cards; where two tiles fit side by side (3:4 and wider) a grid of tiles, five in one
// row or in rows of three or two, whichever lets them grow the most, the last row centred.
class MenuGrid : public platform::Component {
public:
    std::vector<platform::Handle<platform::SceneObject>> cards;
    float centreY = -150;    // the cards' middle, from the canvas' middle
    float topOfRoom = 540;   // the highest a card may reach: below the title, from the canvas' middle

    struct Arrangement {
        int columns = 1;  // 1: the phone's column of wide cards
        float grow = 1;   // how much larger than their own size the tiles are drawn
    };
    // The layout a visible canvas takes: of the grids that fit, the one whose tiles grow the most.
    static Arrangement ArrangementFor(const platform::CanvasRect& visible, int cardCount, float centreY, float topOfRoom);
    // Places one card's parts for the column (wide card) or the grid (tile), grown by a factor.
    static void LayOutCard(platform::SceneObject& card, bool tile, float grow = 1);

protected:
    void Start() override { LayOut(); }
    void LateUpdate() override { LayOut(); }

private:
    void LayOut();
    float laidOutWidth = -1, laidOutHeight = -1;
};
