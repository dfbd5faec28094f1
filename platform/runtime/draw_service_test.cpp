#include "platform/runtime/draw_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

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
    // Window pixels the line is drawn across, as the frame's picture places it (its box less the box's
    // pixel of margin either side).
    int DrawnWidth() {
        Picture picture;
        PaintCanvases(engine, picture);
        std::vector<DrawMark> marks;
        picture.Mark(*service, marks);
        if (marks.size() != 1) return -1;
        return marks[0].box.x1 - marks[0].box.x0 - 2;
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

}  // namespace
