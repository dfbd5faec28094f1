/*
 * Checks the accessibility choices from storage to their effect: loading and storing, the switches
 * on a panel, colour marks, larger text, reduced motion and spoken lines. Each test builds a small
 * scene on its own Engine and steps it with Tick at 60 frames a second, since several components
 * act only as frames pass. A stored value of -1 stands for a key that is absent. A later launch is
 * played by a second Engine whose settings are filled in by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/accessibility.h"
#include "platform/core/engine.h"
#include "platform/effects/screen_particles.h"
#include "platform/ui/canvas.h"
#include "platform/ui/picture.h"
#include "platform/ui/ui_builder.h"
#include "shell/access_settings.h"
#include "shell/access_toggles.h"
#include "shell/announcements.h"
#include "shell/colour_shape_mark.h"
#include "shell/result_flourish.h"

using namespace platform;
using namespace platform::ui;

namespace {

constexpr double kFrame = 1.0 / 60;

TEST(AccessSettings, TheStoredChoiceWinsOverTheSystemsWish) {
    const struct {
        int stored;  // -1: never chosen
        bool systemAsks;
        bool reduced;
    } cases[] = {{-1, false, false}, {-1, true, true}, {0, true, false}, {1, false, true}};
    for (const auto& c : cases) {
        // A new engine for each case, so a choice stored by one does not reach the next.
        Engine engine;
        if (c.stored >= 0) engine.settings.SetInt(access_settings::ReducedMotion, c.stored);
        access_settings::Load(engine, c.systemAsks);
        EXPECT_EQ(Accessibility::Of(engine).reducedMotion, c.reduced) << c.stored << " " << c.systemAsks;
        EXPECT_EQ(engine.settings.HasKey(access_settings::ReducedMotion), c.stored >= 0) << "loading stores nothing";
    }
}

TEST(AccessSettings, TheSwitchShowsTheWishAndStoresOnlyAFlip) {
    Engine engine;
    access_settings::Load(engine, true);
    Canvas* canvas = CreateCanvas(engine, "Canvas");
    SceneObject* panel = CreateUIObject("panel", canvas->gameObject());
    // Hidden until AccessToggles has been given its toggle, so the component does not come alive
    // with the field unset.
    panel->SetActive(false);
    // Made off although Load has just turned reduced motion on: finding it on later shows that
    // AccessToggles set it from the live flag.
    Toggle* motion = CreateToggle("toggleReducedMotion", panel, false, 0, 0);
    panel->AddComponent<AccessToggles>()->toggleReducedMotion = motion;
    panel->SetActive(true);
    engine.Tick(kFrame);
    EXPECT_TRUE(motion->isOn());
    // Lining the switch up with the system's wish must not count as the player's choice, or later
    // changes of that wish would be ignored.
    EXPECT_FALSE(engine.settings.HasKey(access_settings::ReducedMotion));
    motion->SetIsOn(false);
    EXPECT_FALSE(Accessibility::Of(engine).reducedMotion);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine.settings.GetInt(access_settings::ReducedMotion, -1), 0);
    EXPECT_EQ(engine.settings.GetInt("SoundStatus", -1), -1) << "the app's own switches are not touched";
}

TEST(ColourShapes, AMarkShowsOnlyWhileAskedForAndTheSwitchStoresIt) {
    Engine engine;
    access_settings::Load(engine, false);
    Canvas* canvas = CreateCanvas(engine, "Canvas");
    Image* mark = CreateImage("ShapeMark", canvas->gameObject(), Sprite{SpriteShape::Star}, palette::lightText, 0, 0, 40, 40);
    // Starts disabled, so the first check shows that the mark leaves it so while the choice is
    // off.
    mark->SetEnabled(false);
    mark->gameObject()->AddComponent<ColourShapeMark>();
    engine.Tick(kFrame);
    EXPECT_FALSE(mark->enabled());
    access_settings::SetColourShapes(engine, true);
    // The setter only changes the flag; the image is checked after a frame, once the mark has had
    // its turn to follow.
    engine.Tick(kFrame);
    EXPECT_TRUE(mark->enabled());
    EXPECT_EQ(engine.settings.GetInt(access_settings::ColourShapes, -1), 1);
    access_settings::SetColourShapes(engine, false);
    engine.Tick(kFrame);
    EXPECT_FALSE(mark->enabled());

    Engine again;
    again.settings.SetInt(access_settings::ColourShapes, 1);
    access_settings::Load(again, false);
    EXPECT_TRUE(Accessibility::Of(again).colourShapes) << "a stored choice comes back with the next launch";
}

TEST(LargerText, TheSwitchAppliesAtOnceAndComesBackWithTheNextLaunch) {
    Engine engine;
    access_settings::Load(engine, false);
    Canvas* canvas = CreateCanvas(engine, "Canvas");
    CreateText("txtNote", canvas->gameObject(), "Your choices are kept for next time.", 40, palette::darkText, 0, 0, 800, 200);
    Toggle* larger = CreateToggle("toggleLargerText", canvas->gameObject(), false, 0, -300);
    canvas->gameObject()->AddComponent<AccessToggles>()->toggleLargerText = larger;
    // Paints the canvases into a Picture and sums it up as one number, so two screens can be
    // compared without a window. It paints on demand, with no Tick between a switch and its check.
    auto signature = [&] {
        Picture picture;
        PaintCanvases(engine, picture);
        return picture.Signature();
    };
    engine.Tick(kFrame);
    const uint64_t own = signature();
    EXPECT_FALSE(engine.settings.HasKey(access_settings::LargerText)) << "off until chosen, and loading stores nothing";

    larger->SetIsOn(true);
    EXPECT_TRUE(Accessibility::Of(engine).largerText);
    EXPECT_EQ(engine.settings.GetInt(access_settings::LargerText, -1), 1);
    const uint64_t grown = signature();
    EXPECT_NE(grown, own) << "the next frame draws the words larger";
    larger->SetIsOn(false);
    // Switching back must restore the first picture exactly, with no growth left behind.
    EXPECT_EQ(signature(), own);

    Engine again;
    again.settings.SetInt(access_settings::LargerText, 1);
    access_settings::Load(again, false);
    EXPECT_TRUE(Accessibility::Of(again).largerText) << "a stored choice comes back with the next launch";
    // Size 40 grows and size 84 keeps a factor of exactly 1, so the growth depends on the size
    // asked for.
    EXPECT_GT(Accessibility::Of(again).TextGrowth(40), 1.0f);
    EXPECT_EQ(Accessibility::Of(again).TextGrowth(84), 1.0f) << "titles keep their size";
}

// A lost game's result line under both motion choices: the confetti of a win and the shake of a loss
// are gone with reduced motion, the words and colours stay.
struct Flourish {
    // Declared first because the constructor builds everything else in it; the pointers below
    // refer to objects in this engine.
    Engine engine;
    ResultFlourish* flourish = nullptr;
    ScreenParticles* confetti = nullptr;
    RectTransform* rect = nullptr;

    Flourish(bool reduced, ResultKind kind) {
        Accessibility::Of(engine).reducedMotion = reduced;
        Canvas* canvas = CreateCanvas(engine, "Canvas");
        SceneObject* burst = CreateUIObject("confetti", canvas->gameObject());
        // Kept inactive while it is set up, so it does not start with its default rate and
        // looping. With a rate of 0 and no loop, the particles counted later are not from a steady
        // stream.
        burst->SetActive(false);
        confetti = burst->AddComponent<ScreenParticles>();
        confetti->rateOverTime = 0;
        confetti->looping = false;
        burst->SetActive(true);
        SceneObject* line = CreateUIObject("txtWinner", canvas->gameObject());
        rect = Place(line, 100, 0, 400, 100);
        // Hidden until `confetti` and `outcome` are set, so the flourish first becomes active with
        // both in place.
        line->SetActive(false);
        flourish = line->AddComponent<ResultFlourish>();
        flourish->confetti = confetti;
        // `kind` is captured by value because the function is called after the constructor's
        // parameter is gone.
        flourish->outcome = [kind] { return kind; };
        line->SetActive(true);
    }
    // The largest sideways distance from home over the next second.
    float Sway() {
        float most = 0;
        for (int i = 0; i < 60; ++i) {
            engine.Tick(kFrame);
            // 100 is the x given to Place above, the line's home.
            most = std::max(most, std::abs(rect->anchoredPosition.x - 100));
        }
        return most;
    }
};

TEST(ReducedMotion, NoConfettiAndNoShakeButTheResultStillShows) {
    for (bool reduced : {false, true}) {
        Flourish win(reduced, ResultKind::Win);
        // Called only to let a second pass; the sway of a win is not checked.
        win.Sway();
        EXPECT_TRUE(win.flourish->isShowing());
        EXPECT_EQ(win.confetti->particleCount() > 0, !reduced) << "reduced " << reduced;

        Flourish loss(reduced, ResultKind::Loss);
        // More than 1 unit from home counts as a shake. The comparison with !reduced checks both
        // ways: a shake must be there normally and absent with reduced motion.
        EXPECT_EQ(loss.Sway() > 1, !reduced) << "reduced " << reduced;
        EXPECT_TRUE(loss.flourish->isShowing());
    }
}

TEST(ReducedMotion, FadesAreShortenedOnlyWhenAsked) {
    Accessibility access;
    EXPECT_FLOAT_EQ(access.FadeSeconds(0.5f), 0.5f);
    access.reducedMotion = true;
    EXPECT_LT(access.FadeSeconds(0.5f), 0.5f);
    // Shortened, but not to nothing: a fade still takes some time.
    EXPECT_GT(access.FadeSeconds(0.5f), 0.0f);
}

TEST(Announcements, TellsTheSceneAndEachNewLineOnce) {
    Engine engine;
    std::vector<std::string> titles, heard;
    engine.scenes.AddScene("Menu", [](Engine&) {});
    engine.scenes.AddScene("FourInARow", [](Engine& e) {
        Canvas* canvas = CreateCanvas(e, "Canvas");
        CreateText("txtWhoseTurn", canvas->gameObject(), "Your turn.Plz play...", 40, palette::lightText, 0, 0, 600, 80);
        // A second line in the same scene that must stay unspoken: `heard` is compared as a whole
        // list, so reading it out would fail the test.
        CreateText("txtMenuTitle", canvas->gameObject(), "Never read", 40, palette::lightText, 0, 100, 600, 80);
    });
    Announcements announcements(
        engine, [&](const std::string& t) { titles.push_back(t); }, [&](const std::string& t) { heard.push_back(t); });
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine.Tick(kFrame);
    };
    engine.scenes.LoadScene("FourInARow");
    frames(10);
    ASSERT_EQ(titles, std::vector<std::string>{"Four in a Row - Pastime"});
    // ASSERT rather than EXPECT, as the later checks count on from this single entry.
    ASSERT_EQ(heard, std::vector<std::string>{"Your turn.Plz play..."});
    frames(30);
    EXPECT_EQ(heard.size(), 1u) << "an unchanged line is not said again";

    // Relies on the search giving the turn line and not the title, which is a Text as well.
    Text* turn = engine.FindObjectOfType<Text>();
    turn->text = "AI's turn.Plz wait...";
    frames(10);
    EXPECT_EQ(heard.back(), "AI's turn.Plz wait...");
    turn->gameObject()->SetActive(false);
    frames(10);
    turn->gameObject()->SetActive(true);
    frames(10);
    // The first line, the changed one, and the changed one again after it was hidden and shown.
    EXPECT_EQ(heard.size(), 3u) << "a line shown again is news again";

    engine.scenes.LoadScene("Menu");
    frames(10);
    // The menu's title is the app's name alone, without a game's name before it.
    EXPECT_EQ(titles.back(), "Pastime");
}

}  // namespace
