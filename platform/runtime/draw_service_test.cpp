#include "platform/runtime/draw_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/accessibility.h"
#include "platform/core/engine.h"
#include "platform/render/window.h"
#include "platform/ui/picture.h"
#include "platform/ui/ui_builder.h"

using namespace platform;

namespace {

// A shrink-to-fit line in a real (offscreen) window's renderer.
class ShrinkToFit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Open(true));
        service = std::make_unique<DrawService>(window.GetRenderer());
        canvas = ui::CreateCanvas(engine, "Canvas")->gameObject();
        title = ui::CreateText("title", canvas, "", 90, Color(1, 1, 1, 1), 0, 0, 600, 140);
        title->wrap = false;
        title->shrinkToFit = true;
    }
    // Window pixels the line is drawn over, as the frame's picture places it (its box less the box's
    // pixel of margin on every side).
    PixelBox Drawn() {
        Picture picture;
        PaintCanvases(engine, picture);
        std::vector<DrawMark> marks;
        picture.Mark(*service, marks);
        if (marks.size() != 1) return {};
        const PixelBox& b = marks[0].box;
        return {b.x0 + 1, b.y0 + 1, b.x1 - 1, b.y1 - 1};
    }
    int DrawnWidth() {
        const PixelBox drawn = Drawn();
        return drawn.Empty() ? -1 : drawn.x1 - drawn.x0;
    }
    float Room() { return title->rectTransform()->WorldRect().width * window.GetRenderer().CanvasScale(); }

    Engine engine;
    Window window;
    std::unique_ptr<DrawService> service;
    SceneObject* canvas = nullptr;
    Text* title = nullptr;
};

// For titles of every length and rooms of every width the line never runs past its room: one
// measurement and a proportional size can still come out a pixel or two too wide.
TEST_F(ShrinkToFit, ALongTitleNeverRunsPastItsRoom) {
    int overflowing = 0;  // titles too long for their room at their own size
    for (int width = 300; width <= 700; width += 2) {
        ui::Rect(title->gameObject())->SetSize(static_cast<float>(width), 140);
        for (const std::string words : {"Level ", "Paint maze level ", "Falling ball: best ", "WWWWWWWW "}) {
            for (int n = 1; n <= 2000; n = n * 3 + 1) {
                title->text = words + std::to_string(n);
                SCOPED_TRACE(title->text + " in " + std::to_string(width));
                title->shrinkToFit = false;
                overflowing += static_cast<float>(DrawnWidth()) > Room();
                title->shrinkToFit = true;
                EXPECT_LE(static_cast<float>(DrawnWidth()), std::ceil(Room()));
            }
        }
    }
    EXPECT_GT(overflowing, 100);
}

// A card popping in draws its title scaled: the words keep the pixel size they have at rest and are
// scaled with the card, so the title neither shrinks further nor changes size as the card grows.
TEST_F(ShrinkToFit, AScaledTitleKeepsItsSizeAtRest) {
    title->text = "Paint maze level 1000";
    const int atRest = DrawnWidth();
    ASSERT_LT(static_cast<float>(atRest), Room() + 1);
    for (float scale : {0.2f, 0.5f, 0.8f}) {
        SCOPED_TRACE(scale);
        title->transform()->localScale = Vec3(scale, scale, 1);
        EXPECT_NEAR(static_cast<float>(DrawnWidth()), static_cast<float>(atRest) * scale, 1.5f);
    }
}

// Larger text grows a body text as far as its rectangle holds it, and never below its own size.
class LargerText : public ShrinkToFit {};

TEST_F(LargerText, GrowsAsFarAsItsRectangleHoldsAndNeverBelowItsOwnSize) {
    enum class Grows { Fully, Partly, Not };
    const struct Case {
        const char* name;
        const char* words;
        float fontSize;
        bool wrap, shrink;
        float width, height;  // canvas units; 0: as wide or as tall as the words at their own size, times slack
        float slack;
        Grows grows;
    } cases[] = {
        {"a line with room", "Tap to play", 40, false, false, 900, 140, 1, Grows::Fully},
        {"wrapped words with room", "Your choices are kept for next time.", 40, true, false, 500, 300, 1, Grows::Fully},
        {"a line with a little room", "Hold left or right to steer", 40, false, false, 0, 140, 1.1f, Grows::Partly},
        {"a line in a low box", "Best Score : 120", 52, false, false, 900, 0, 1.1f, Grows::Partly},
        {"wrapped lines as tall as their box", "Swipe to roll and paint every tile", 44, true, false, 420, 0, 1, Grows::Not},
        {"a title", "Statistics", 84, false, false, 900, 200, 1, Grows::Not},
        {"a shrinking line with no room", "Paint maze level 1000 and more", 60, false, true, 300, 140, 1, Grows::Not},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        title->text = c.words;
        title->fontSize = c.fontSize;
        title->wrap = c.wrap;
        title->shrinkToFit = c.shrink;
        Accessibility::Of(engine).largerText = false;
        const float pixel = 1 / window.GetRenderer().CanvasScale();
        ui::Rect(title->gameObject())->SetSize(c.width > 0 ? c.width : 2000, c.height > 0 ? c.height : 1000);
        const PixelBox natural = Drawn();
        ASSERT_FALSE(natural.Empty());
        ui::Rect(title->gameObject())->SetSize(c.width > 0 ? c.width : static_cast<float>(natural.x1 - natural.x0) * pixel * c.slack,
                                               c.height > 0 ? c.height : static_cast<float>(natural.y1 - natural.y0) * pixel * c.slack);
        const PixelBox own = Drawn();
        Accessibility::Of(engine).largerText = true;
        const PixelBox larger = Drawn();

        const CanvasRect rect = title->rectTransform()->WorldRect();
        const SDL_FRect room = window.GetRenderer().CanvasRectToPixels(rect.x, rect.y, rect.width, rect.height);
        if (c.grows != Grows::Not || !c.shrink) {
            EXPECT_GE(larger.x0 + 1, room.x);
            EXPECT_GE(larger.y0 + 1, room.y);
            EXPECT_LE(larger.x1 - 1, room.x + room.w);
            EXPECT_LE(larger.y1 - 1, room.y + room.h);
        }
        const float grown = static_cast<float>(larger.y1 - larger.y0) / static_cast<float>(own.y1 - own.y0);
        switch (c.grows) {
            case Grows::Fully: EXPECT_NEAR(grown, Accessibility::kLargerBy, 0.06f); break;
            case Grows::Partly:
                EXPECT_GT(grown, 1.02f);
                EXPECT_LT(grown, Accessibility::kLargerBy - 0.03f);
                break;
            case Grows::Not:
                EXPECT_EQ(larger.x1 - larger.x0, own.x1 - own.x0);
                EXPECT_EQ(larger.y1 - larger.y0, own.y1 - own.y0);
                break;
        }
    }
}

}  // namespace
