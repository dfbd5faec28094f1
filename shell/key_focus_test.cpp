/*
 * Checks how the keyboard moves between buttons and presses them, from the neighbour search alone,
 * through a single PressLikeTap, to a whole KeyboardGrid driven by key events. The fixture sets up
 * four real buttons on a canvas and counts the clicks of each, so a test sees a press by what it
 * sets off. Input is handled while the engine ticks, so a test has to tick before it looks at the
 * ring.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_builder.h"
#include "shell/key_focus.h"
#include "shell/keyboard_grid.h"

using namespace platform;
using namespace platform::ui;

namespace {

// A canvas with a row of three buttons and, above them, a second row of one: enough to see where the
// arrows go and what a covering panel does to a key.
struct KeyFocusTest : ::testing::Test {
    Engine engine;
    Canvas* canvas = CreateCanvas(engine, "Canvas");
    std::vector<Handle<Button>> buttons;
    int clicks[4] = {};

    void SetUp() override {
        // Middles of buttons 200 wide and high: 0, 1 and 2 stand in a row with gaps of 100, and 3
        // stands straight above 2, which makes it a diagonal step from 1.
        const float positions[4][2] = {{-300, 0}, {0, 0}, {300, 0}, {300, 300}};
        for (int i = 0; i < 4; ++i) {
            Button* b = CreateButton("b" + std::to_string(i), canvas->gameObject(), "", palette::primary,
                                     positions[i][0], positions[i][1], 200, 200, 40);
            b->onClick.AddListener(b, [this, i] { ++clicks[i]; });
            buttons.push_back(b);
        }
        engine.Tick(1.0 / 60);
    }
    std::vector<SceneObject*> Targets() {
        std::vector<SceneObject*> targets;
        for (auto& b : buttons) targets.push_back(b->gameObject());
        return targets;
    }
    // The first tick runs with the key down, so a component's Update can see it through
    // GetKeyDown; the second runs after the release, so the next Press starts from a key that is
    // up.
    void Press(KeyCode key) {
        engine.input.KeyDown(key);
        engine.Tick(1.0 / 60);
        engine.input.BeginFrame();
        engine.input.KeyUp(key);
        engine.Tick(1.0 / 60);
        engine.input.BeginFrame();
    }
};

TEST_F(KeyFocusTest, ArrowsFollowTheRowBeforeTheDiagonal) {
    const struct {
        int from;
        float dx, dy;
        int to;
    } cases[] = {
        {0, 1, 0, 1}, {1, 1, 0, 2}, {2, 1, 0, 2},   // the row, and its end stays put
        {1, -1, 0, 0}, {2, 0, 1, 3}, {1, 0, 1, 3},  // up reaches the one above, even diagonally
        {3, 0, -1, 2}, {0, 0, -1, 0},               // straight below first; nothing below stays put
    };
    for (const auto& c : cases)
        EXPECT_EQ(NeighbourTowards(Targets(), c.from, c.dx, c.dy), c.to) << c.from << " " << c.dx << "," << c.dy;
}

TEST_F(KeyFocusTest, AKeyPressesOnlyWhatATapWouldReach) {
    EXPECT_TRUE(PressLikeTap(engine, buttons[1].Get()));
    EXPECT_EQ(clicks[1], 1);

    // The cover is 400 square around the same middle as button 1, so it hides the whole button and
    // not just an edge.
    Image* cover = CreatePanel("cover", canvas->gameObject(), palette::panel, 0, 0, 400, 400, 0);
    EXPECT_FALSE(PressLikeTap(engine, buttons[1].Get())) << "a panel over the button takes the press";
    cover->gameObject()->SetActive(false);
    buttons[1]->interactable = false;
    EXPECT_FALSE(PressLikeTap(engine, buttons[1].Get()));
    buttons[1]->interactable = true;
    buttons[1]->gameObject()->SetActive(false);
    EXPECT_FALSE(PressLikeTap(engine, buttons[1].Get()));
    // Still the one click from the start: the three refused presses did not reach the listener
    // either.
    EXPECT_EQ(clicks[1], 1);
}

TEST_F(KeyFocusTest, GridShowsItsRingFromTheFirstKeyUntilAPointerPress) {
    auto* grid = canvas->gameObject()->AddComponent<KeyboardGrid>();
    grid->buttons = buttons;
    grid->digitsPick = true;
    engine.Tick(1.0 / 60);
    EXPECT_FALSE(grid->FocusShown());

    // The focus starts at index 0, and the key that brings up the ring also moves it, hence 1.
    Press(KeyCode::Right);
    EXPECT_TRUE(grid->FocusShown());
    EXPECT_EQ(grid->Focused(), 1);
    Press(KeyCode::Return);
    Press(KeyCode::Digit3);
    EXPECT_EQ(clicks[1], 1);
    EXPECT_EQ(clicks[2], 1) << "a digit presses its button at once";
    EXPECT_EQ(grid->Focused(), 2);
    Press(KeyCode::Digit9);
    EXPECT_EQ(grid->Focused(), 2) << "a digit past the last button does nothing";

    engine.input.PointerDown(0, {10, 10});
    engine.Tick(1.0 / 60);
    EXPECT_FALSE(grid->FocusShown());
}

}  // namespace
