/*
 * Checks layout, canvas order and press routing on a real Engine, with pointer frames fed to
 * UiEvents by hand. Coordinates are canvas units on a 1080 x 1920 reference with y growing
 * upwards, so (540, 960) is the middle and an object placed at (0, 0) is centred there. Rects come
 * straight from the anchors when asked for, but rows in a scroll view and a slider's fill are read
 * only after a Tick.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_events.h"

using namespace platform;

namespace {

// Anchors are fractions of the parent and the pivot a fraction of the rect itself, counted from
// the bottom left; the rows of the table fill the fields in this order.
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    CanvasRect expected;  // inside a 400 x 200 parent whose bottom-left is at (100, 100)
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, AnchorsAndPivotPlaceTheRect) {
    Engine engine;
    SceneObject* canvas = ui::CreateCanvas(engine, "Canvas")->gameObject();
    SceneObject* parent = ui::CreateUIObject("parent", canvas);
    RectTransform* p = ui::Rect(parent);
    // Pinned by its bottom-left corner, the parent covers x 100 to 500 and y 100 to 300, away from
    // the canvas's own corner, so a layout that forgets the parent's offset fails.
    p->anchorMin = p->anchorMax = {0, 0};
    p->pivot = {0, 0};
    p->anchoredPosition = {100, 100};
    p->sizeDelta = {400, 200};
    RectTransform* r = ui::Rect(ui::CreateUIObject("child", parent));
    const LayoutCase& c = GetParam();
    r->anchorMin = c.anchorMin;
    r->anchorMax = c.anchorMax;
    r->pivot = c.pivot;
    r->anchoredPosition = c.anchoredPosition;
    r->sizeDelta = c.sizeDelta;
    CanvasRect got = r->WorldRect();
    EXPECT_FLOAT_EQ(got.x, c.expected.x);
    EXPECT_FLOAT_EQ(got.y, c.expected.y);
    EXPECT_FLOAT_EQ(got.width, c.expected.width);
    EXPECT_FLOAT_EQ(got.height, c.expected.height);
}

// CentredOffset: the parent's centre (300, 200) moved by (10, -20) is (310, 180), and half of 100
// x 50 less gives the corner (260, 155). TopStripe: the width is stretched to 400, the top edge
// hangs 10 below 300 at 290, and a height of 40 puts the bottom at 250.
INSTANTIATE_TEST_SUITE_P(
    Anchors, LayoutTest,
    ::testing::Values(
        LayoutCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 175, 100, 50}},
        LayoutCase{"CentredOffset", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {260, 155, 100, 50}},
        LayoutCase{"TopLeftPivot", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 50}, {100, 250, 100, 50}},
        LayoutCase{"BottomRightPivot", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {100, 50}, {400, 100, 100, 50}},
        LayoutCase{"Stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100, 400, 200}},
        LayoutCase{"StretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {110, 110, 380, 180}},
        LayoutCase{"TopStripe", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 40}, {100, 250, 400, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

// On a window taller than 9:16 the canvas reaches past the reference: stretched objects and edge
// anchors follow the visible area, centred ones stay where they were, and presses past it go nowhere.
TEST(Layout, TopLevelObjectsFollowTheVisibleArea) {
    Engine engine;
    // The window is 2340 - 1920 = 420 taller than the reference, 210 at each end, so the visible
    // area runs from y = -210 to 2130.
    CanvasArea::Of(engine).visible = {0, -210, 1080, 2340};
    SceneObject* canvas = ui::CreateCanvas(engine, "Canvas")->gameObject();
    SceneObject* dimmer = ui::CreateUIObject("dimmer", canvas);
    ui::Fill(dimmer);
    // The only graphic in the scene, and so the only thing the raycasts below can hit.
    ui::AddImage(dimmer, Sprite{}, Color(0, 0, 0, 0.5f));
    RectTransform* bar = ui::Rect(ui::CreateUIObject("bar", canvas));
    bar->SetAnchors({0, 1}, {1, 1});
    bar->pivot = {0.5f, 1};
    bar->sizeDelta = {0, 200};
    RectTransform* middle = ui::Place(ui::CreateUIObject("middle", canvas), 0, 0, 100, 100);

    CanvasRect d = ui::Rect(dimmer)->WorldRect();
    EXPECT_FLOAT_EQ(d.y, -210);
    EXPECT_FLOAT_EQ(d.height, 2340);
    EXPECT_FLOAT_EQ(bar->WorldRect().y, 2130 - 200);
    // The centre of the visible area, -210 + 2340 / 2 = 960, is also the reference's centre.
    EXPECT_FLOAT_EQ(middle->WorldRect().Center().y, 960);

    EXPECT_NE(RaycastTopmost(engine, {540, -200}), nullptr);  // inside the window, below the reference
    EXPECT_EQ(RaycastTopmost(engine, {540, -220}), nullptr);  // past the window's edge
    EXPECT_EQ(RaycastTopmost(engine, {540, 2140}), nullptr);
}

TEST(Layout, ScaleAndSetPositionRoundTrip) {
    Engine engine;
    SceneObject* canvas = ui::CreateCanvas(engine, "Canvas")->gameObject();
    SceneObject* parent = ui::CreateUIObject("parent", canvas);
    // Doubles everything inside the parent: the child's offset of 50 counts as 100 and its width
    // of 20 as 40.
    ui::Place(parent, 0, 0, 200, 200)->localScale = {2, 2, 1};
    RectTransform* child = ui::Place(ui::CreateUIObject("child", parent), 50, 0, 20, 20);
    EXPECT_FLOAT_EQ(child->GetPosition().x, 540 + 100);
    EXPECT_FLOAT_EQ(child->WorldRect().width, 40);
    // 40 above the parent's centre at (540, 960), which the parent's scale of 2 turns into a local
    // offset of 20.
    child->SetPosition({540, 1000, 0});
    EXPECT_FLOAT_EQ(child->anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(child->anchoredPosition.y, 20);
    // Moving to a new parent keeps the world position when asked, and the layout values otherwise.
    SceneObject* other = ui::CreateUIObject("other", canvas);
    ui::Place(other, 100, 0, 10, 10);
    // The new parent's centre is at x = 640, so staying at 540 takes an anchoredPosition.x of
    // -100. The next move keeps that number and lets the world position change.
    child->gameObject()->SetParent(other, true);
    EXPECT_FLOAT_EQ(child->GetPosition().x, 540);
    child->gameObject()->SetParent(parent, false);
    EXPECT_FLOAT_EQ(child->anchoredPosition.x, -100);
}

// The canvases that draw and take presses: live ones only, by sortingOrder and then by making, also
// when one made first was hidden until later.
TEST(Layout, CanvasesDrawBySortingOrderThenByMaking) {
    Engine engine;
    Canvas* first = ui::CreateCanvas(engine, "first");
    first->gameObject()->SetActive(false);
    Canvas* second = ui::CreateCanvas(engine, "second");
    Canvas* below = ui::CreateCanvas(engine, "below", -1);
    Canvas* off = ui::CreateCanvas(engine, "off");
    off->SetEnabled(false);
    Canvas* gone = ui::CreateCanvas(engine, "gone");
    engine.DestroyImmediate(gone->gameObject());
    EXPECT_EQ(SortedCanvases(engine), (std::vector<Canvas*>{below, second}));
    first->gameObject()->SetActive(true);
    // Showing `first` late does not put it last: with equal sortingOrder it still comes before
    // `second`.
    EXPECT_EQ(SortedCanvases(engine), (std::vector<Canvas*>{below, first, second}));
    below->sortingOrder = 1;
    EXPECT_EQ(SortedCanvases(engine), (std::vector<Canvas*>{first, second, below}));
    // A press goes to the canvas drawn last.
    ui::CreatePanel("p1", first->gameObject(), ui::palette::panel, 0, 0, 1080, 1920);
    Image* top = ui::CreatePanel("p2", second->gameObject(), ui::palette::panel, 0, 0, 1080, 1920);
    // `below` is now drawn last but holds no graphic, so the press passes on to `second`. The hit
    // is the very image CreatePanel returns, its face, which lies over the transparent catcher.
    EXPECT_EQ(RaycastTopmost(engine, {540, 960}), top);
}

struct PressFixture : ::testing::Test {
    Engine engine;
    UiEvents events;
    // Made from `engine`, which must therefore stay declared above it.
    SceneObject* canvas = ui::CreateCanvas(engine, "Canvas")->gameObject();
    void Tap(Vec2 p) {
        // The press frame reports held as well as down, and the release comes in a frame of its
        // own.
        events.Process(engine, true, true, false, p);
        events.Process(engine, false, false, true, p);
    }
};

TEST_F(PressFixture, TopmostControlGetsThePressAndPanelsBlock) {
    int below = 0, above = 0;
    // Covers x 390 to 690. The second button is shifted by 100 and covers 490 to 790, so 540 lies
    // in both and 420 only in this one.
    Button* under = ui::CreateButton("under", canvas, "Under", ui::palette::primary, 0, 0, 300, 300);
    under->onClick.AddListener(under, [&] { ++below; });
    Tap({540, 960});
    EXPECT_EQ(below, 1);
    Button* over = ui::CreateButton("over", canvas, "Over", ui::palette::secondary, 100, 0, 300, 300);
    over->onClick.AddListener(over, [&] { ++above; });
    Tap({540, 960});
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);
    Tap({420, 960});  // outside the upper button
    EXPECT_EQ(below, 2);
    ui::CreatePanel("panel", canvas, ui::palette::panel, 0, 0, 1080, 1920);
    Tap({420, 960});
    Tap({540, 960});
    // Neither tap gets through the panel, so the total stays at 2 + 1.
    EXPECT_EQ(below + above, 3);
}

TEST_F(PressFixture, HiddenParentsAndReleaseElsewhere) {
    int clicks = 0;
    SceneObject* group = ui::CreateUIObject("group", canvas);
    ui::Fill(group);
    Button* b = ui::CreateButton("b", group, "B", ui::palette::primary, 0, 0, 200, 200);
    b->onClick.AddListener(b, [&] { ++clicks; });
    group->SetActive(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    group->SetActive(true);
    // The button covers x 440 to 640 and y 860 to 1060, so the release is outside it even at its
    // resting size.
    events.Process(engine, true, true, false, {540, 960});
    events.Process(engine, false, false, true, {900, 200});  // released away from it
    EXPECT_EQ(clicks, 0);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    events.blocked = true;
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PressFixture, ToggleNotifiesOnlyOnChange) {
    Toggle* t = ui::CreateToggle("t", canvas, true, 0, 0);
    std::vector<bool> seen;
    t->onValueChanged.AddListener(t, [&](bool on) { seen.push_back(on); });
    t->SetIsOn(true);
    t->SetIsOn(false);
    t->SetIsOn(false);
    Tap({540, 960});
    t->SetIsOnWithoutNotify(false);
    // Setting the value it already has is silent. The change to off is the first entry, the tap
    // that turns it on again the second, and SetIsOnWithoutNotify adds none.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_FALSE(t->isOn());
}

TEST_F(PressFixture, ScrollViewGrowsAndScrollsByDragging) {
    ScrollRect* scroll = ui::CreateScrollView("scroll", canvas, 0, 0, 600, 400);
    for (int i = 0; i < 6; ++i) ui::Place(ui::CreateUIObject("row" + std::to_string(i), scroll->content->gameObject()), 0, 0, 0, 100);
    engine.Tick(1.0 / 60);
    // Padding of 16 above and below, six rows of 100 and five gaps of 16 make 712.
    EXPECT_FLOAT_EQ(scroll->content->Size().y, 16 * 2 + 6 * 100 + 5 * 16);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    events.Process(engine, true, true, false, {540, 900});
    // A move of 100 is past the drag threshold, so the scroll view takes over here, counting from
    // the press at 900. At 1100 the content has moved by the full 200.
    events.Process(engine, false, true, false, {540, 1000});
    events.Process(engine, false, true, false, {540, 1100});
    events.Process(engine, false, false, true, {540, 1100});
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition.y, 200);
    scroll->SetVerticalNormalizedPosition(0);
    engine.Tick(1.0 / 60);
    // Position 0 is the bottom: the content has risen by the part that does not fit, 312.
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition.y, 712 - 400);
}

}  // namespace

namespace {

TEST_F(PressFixture, SliderFollowsThePointerWithinItsWidth) {
    Slider* slider = ui::CreateSlider("slider", canvas, 0, 0, 400, 60, ui::palette::panel, ui::palette::primary);
    std::vector<float> seen;
    slider->onValueChanged.AddListener(slider, [&](float v) { seen.push_back(v); });
    // The slider covers x 340 to 740, so 440 is 100 of 400 along.
    events.Process(engine, true, true, false, {440, 960});   // a quarter of the way along
    events.Process(engine, false, true, false, {1000, 960});  // dragged past the end
    events.Process(engine, false, false, true, {1000, 960});
    // One value from the press and one from the drag; the release at the same point reports
    // nothing more.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(seen[1], 1.0f);
    slider->SetValue(0.5f);
    // The fill is measured after a frame has passed: half of 400 is 200.
    engine.Tick(1.0 / 60);
    EXPECT_NEAR(slider->fillRect->WorldRect().width, 200, 1e-3);
}

}  // namespace
