/*
 * Opens the real menu under several window shapes and measures where its cards end up. The first
 * test checks the number of rows, the card size, the screen's edges, the title and overlaps for
 * each shape; the second changes the shape while the menu is open. Both set CanvasArea's visible
 * rect by hand and find the cards by their object names.
 */
#include "shell/menu_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "shell/testing/shell_scene_test.h"

using namespace platform;

namespace {

using MenuGridTest = ShellSceneTest;

// The visible canvas of each window shape (the reference canvas fitted whole, extended along the
// window's longer side), with the layout its menu takes.
struct Shape {
    const char* name;
    CanvasRect visible;
    int rows;          // 5: the phone's column
    bool wideCards;    // the phone's wide cards, unchanged
};

TEST_F(MenuGridTest, ThePhoneKeepsItsColumnAndWiderWindowsLayTheCardsInAGridInsideTheScreen) {
    // A window longer than 9:16 gains height evenly at both ends: 9:19.5 gives 1080 * 19.5 / 9 =
    // 2340, and y is -(2340 - 1920) / 2 = -210. Wider ones gain width the same way.
    const Shape shapes[] = {
        {"9:16", {0, 0, 1080, 1920}, 5, true},
        {"9:19.5", {0, -210, 1080, 2340}, 5, true},
        {"9:21", {0, -300, 1080, 2520}, 5, true},
        {"3:4", {-180, 0, 1440, 1920}, 3, false},
        {"16:9", {-1166.7f, 0, 3413.3f, 1920}, 2, false},
        {"21:9", {-1700, 0, 4480, 1920}, 2, false},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // Set ahead of OpenMenuReady, so the cards measured below are laid out for this shape.
        CanvasArea::Of(GetEngine()).visible = shape.visible;
        OpenMenuReady();
        std::vector<CanvasRect> cards;
        std::vector<Vec2> sizes;
        for (int i = 0; i < 5; ++i) {
            SceneObject* card = driver->Find("allGameButtons" + std::to_string(i));
            ASSERT_NE(card, nullptr);
            auto* rect = dynamic_cast<RectTransform*>(card->transform());
            cards.push_back(rect->WorldRect());
            sizes.push_back(rect->Size());
        }
        // Cards of one row share their lower edge, so the distinct values of y count the rows;
        // rounding keeps tiny float differences from adding one.
        std::set<int> rows;
        for (const CanvasRect& c : cards) rows.insert(static_cast<int>(std::lround(c.y)));
        EXPECT_EQ(static_cast<int>(rows.size()), shape.rows);
        // The subtitle's lower edge is the ceiling for the cards.
        const float top = dynamic_cast<RectTransform*>(driver->Find("txtSubtitle")->transform())->WorldRect().y;
        for (size_t i = 0; i < cards.size(); ++i) {
            const CanvasRect& c = cards[i];
            // Compares two truths, so it also fails when a grid shape still shows 900 by 220
            // cards.
            EXPECT_EQ(sizes[i].x == 900 && sizes[i].y == 220, shape.wideCards) << "card " << i;
            EXPECT_GE(c.x, shape.visible.x) << "card " << i;
            EXPECT_LE(c.x + c.width, shape.visible.x + shape.visible.width) << "card " << i;
            EXPECT_GE(c.y, shape.visible.y) << "card " << i;
            EXPECT_LE(c.y + c.height, top) << "card " << i << " reaches the title";
            for (size_t j = i + 1; j < cards.size(); ++j) {
                const CanvasRect& d = cards[j];
                // Two cards are apart when one ends before the other begins on either axis;
                // touching edges are allowed.
                const bool apart = c.x + c.width <= d.x || d.x + d.width <= c.x || c.y + c.height <= d.y || d.y + d.height <= c.y;
                EXPECT_TRUE(apart) << "cards " << i << " and " << j << " overlap";
            }
        }
    }
}

// A window that turns from a phone's shape to a wide one while the menu shows lays it out again.
TEST_F(MenuGridTest, AWindowThatChangesShapeLaysTheMenuOutAgain) {
    CanvasArea::Of(GetEngine()).visible = {0, 0, 1080, 1920};
    OpenMenuReady();
    auto width = [&] { return dynamic_cast<RectTransform*>(driver->Find("allGameButtons0")->transform())->Size().x; };
    EXPECT_EQ(width(), 900);
    // Three columns at the full growth of 1.5 make tiles 640 * 1.5 = 960 wide, so the width
    // differs from the wide card's 900. One frame is enough, as the grid checks the size in
    // LateUpdate.
    CanvasArea::Of(GetEngine()).visible = {-1166.7f, 0, 3413.3f, 1920};
    driver->Frames(1);
    EXPECT_NE(width(), 900);
    CanvasArea::Of(GetEngine()).visible = {0, 0, 1080, 1920};
    driver->Frames(1);
    EXPECT_EQ(width(), 900);
}

}  // namespace
