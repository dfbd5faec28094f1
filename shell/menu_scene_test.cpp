/*
 * Runs the menu scene frame by frame and checks what a player would meet: labels, the active
 * scene, the cover, sounds and advertisements. OpenMenuReady brings up a menu that takes presses;
 * the tests that watch the bar itself or add a button before the first frame load scene 0
 * directly. What the scene reads while it is built, such as the advertising mode or the stored
 * progress, has to be set before that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/house_ad_service.h"
#include "platform/core/settings.h"
#include "platform/ui/ui_builder.h"
#include "shell/google_ad_manager.h"
#include "shell/scene_loader.h"
#include "shell/testing/shell_scene_test.h"

using namespace platform;

namespace {

using MenuTest = ShellSceneTest;

// A bar that is gone gives -1, which no real fill can be.
float FillOf(SceneDriver& driver) {
    SceneObject* fill = driver.Find("imgFill");
    return fill ? fill->GetComponent<Image>()->fillAmount : -1.0f;
}

TEST_F(MenuTest, LoadingBarCountsToAHundredThenGoesAndStaysGoneOnLaterVisits) {
    driver->LoadScene(0);
    ASSERT_NE(driver->Find("PanelLoadingBar"), nullptr);
    EXPECT_EQ(FillOf(*driver), 0.0f);

    // The starting 0% is entry 0, so entry i holds i% and a full run gives 101 entries. Only
    // changes of label are recorded, each with the fill of the same frame.
    std::vector<std::string> labels = {*driver->TextOf("txtFillPercent")};
    std::vector<float> fills = {FillOf(*driver)};
    int frame = 0, completedAt = -1;
    // The frame limit lets a bar that never ends fail the checks below instead of hanging the
    // test.
    while (driver->Find("PanelLoadingBar") && frame < 2000) {
        driver->Frames(1);
        ++frame;
        if (completedAt < 0 && PanelLoadingBar::ThisLaunch(GetEngine()).isGameLoaded) completedAt = frame;
        auto label = driver->TextOf("txtFillPercent");
        if (label && *label != labels.back()) {
            labels.push_back(*label);
            fills.push_back(FillOf(*driver));
        }
    }
    ASSERT_EQ(labels.size(), 101u);
    for (int i = 1; i <= 100; ++i) {
        EXPECT_EQ(labels[i], std::to_string(i) + "%");
        EXPECT_FLOAT_EQ(fills[i], static_cast<float>(i) / 100);
    }
    // 101 waits of 0.01 to 0.1 s, then 0.2 s more.
    EXPECT_GE(frame * SceneDriver::frameTime, 1.01 + 0.2);
    // The bar waits 0.2 s after it marks the launch as loaded; time moves in whole frames, so one
    // and a half of them are allowed either way.
    EXPECT_NEAR((frame - completedAt) * SceneDriver::frameTime, 0.2, 1.5 * SceneDriver::frameTime);

    driver->LoadScene(1);
    driver->Frames(1);
    driver->LoadScene(0);
    EXPECT_EQ(driver->Find("PanelLoadingBar"), nullptr) << "never shown on a later visit";
    driver->Frames(1);
    EXPECT_TRUE(driver->Tap("allGameButtons0")) << "the menu responds at once";
}

TEST_F(MenuTest, EachGameButtonOpensItsGameAfterTheTransition) {
    const std::vector<std::string> scenes = {"FourInARow", "TicTakToe", "UnlockPuzzle", "PaintMaze", "Plummet"};
    for (size_t i = 0; i < scenes.size(); ++i) {
        OpenMenuReady();
        ASSERT_TRUE(driver->Tap("allGameButtons" + std::to_string(i)));
        EXPECT_EQ(ActiveScene(), "Menu") << "not before the transition time";
        driver->Wait(SceneLoader::Instance.Get(GetEngine())->transitionTime);
        EXPECT_EQ(ActiveScene(), scenes[i]);
    }
    // Five, not one, because the loader is kept from visit to visit and its count goes on.
    EXPECT_EQ(SceneLoader::Instance.Get(GetEngine())->animator->TriggerCount("Start"), 5);
}

// The cards carry what the player has reached: the paint maze's level (the one after those done) from
// the first visit, the falling ball's best once there is one.
TEST_F(MenuTest, CardsShowTheProgressStored) {
    struct Case {
        const char* name;
        int level;  // -1: nothing stored
        int best;
        const char* maze;
        const char* ball;  // "": no chip
    };
    const Case cases[] = {
        {"a new player", -1, -1, "Level 1", ""},
        {"a returning player", 11, 1553, "Level 12", "Best 1553"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings& settings = GetEngine().settings;
        // Cleared first, so that no case sees values left by the one before.
        settings.DeleteKey("level");
        settings.DeleteKey("BestScore");
        if (c.level >= 0) settings.SetInt("level", c.level);
        if (c.best >= 0) settings.SetInt("BestScore", c.best);
        OpenMenuReady();
        auto progressOf = [&](const std::string& card) -> std::string {
            SceneObject* chip = driver->Find(card)->FindChild("imgProgress");
            return chip ? chip->FindChild("txtProgress")->GetComponent<Text>()->text : "";
        };
        EXPECT_EQ(progressOf("allGameButtons3"), c.maze);
        EXPECT_EQ(progressOf("allGameButtons4"), c.ball);
        EXPECT_EQ(progressOf("allGameButtons0"), "") << "the board games keep no progress";
    }
}

// The second press comes before the first load is due, and neither cancels the other: both scenes
// load, in the order of the presses.
TEST_F(MenuTest, TwoClicksWithinTheTransitionLoadTwice) {
    OpenMenuReady();
    std::vector<std::string> loaded;
    Lifetime listening;
    GetEngine().scenes.sceneLoaded.AddListener(&listening, [&](SceneInfo scene) { loaded.push_back(scene.name); });
    driver->Tap("allGameButtons0");
    driver->Wait(0.3);
    driver->Tap("allGameButtons1");
    driver->Wait(1.5);
    EXPECT_EQ(loaded, (std::vector<std::string>{"FourInARow", "TicTakToe"}));
}

TEST_F(MenuTest, ButtonBeyondTheSceneTableOnlyClicks) {
    // Keeps the bar from covering the menu without running frames first: PanelAllGame collects the
    // children of content once, in Start, and the sixth button must be there by then.
    PanelLoadingBar::ThisLaunch(GetEngine()).isGameLoaded = true;
    driver->LoadScene(0);
    SceneObject* content = driver->Find("content");
    ASSERT_NE(content, nullptr);
    ui::CreateButton("allGameButtons5", content, "More", ui::palette::accent, 0, -840, 600, 140);
    driver->Frames(1);
    int before = Voices();
    // Entry 5 asks for scene number 6, which has no name, so ButtonCallBack stops after the click
    // sound: one more voice and no trigger.
    ASSERT_TRUE(driver->Tap("allGameButtons5"));
    EXPECT_EQ(Voices(), before + 1);
    driver->Wait(1.5);
    EXPECT_EQ(ActiveScene(), "Menu");
    EXPECT_EQ(SceneLoader::Instance.Get(GetEngine())->animator->TriggerCount("Start"), 0);
}

TEST_F(MenuTest, SecondaryButtonAsksForAnInterstitialAndThePrimaryNever) {
    OpenMenuReady();
    ASSERT_TRUE(GoogleAdManager::Instance.Get(GetEngine()));
    ScriptedInterstitialAd& first = ads->LastInterstitial();
    first.CompleteLoad();

    // The primary press goes first, so that the count of 0 is checked with a loaded advertisement
    // ready to show.
    driver->TapAt({540, 200});
    EXPECT_EQ(first.showCalls, 0);
    driver->PressButton1();
    EXPECT_EQ(first.showCalls, 1);
}

TEST_F(MenuTest, HouseInterstitialCoversTheMenuUntilItsCrossIsTapped) {
    GetEngine().Extension<Advertising>().SetService(std::make_shared<HouseAdService>(GetEngine()));
    OpenMenuReady();
    driver->Wait(1.0);  // the first advertisements load
    driver->PressButton1();
    driver->Frames(1);
    ASSERT_NE(driver->Find("adPanel"), nullptr);
    EXPECT_EQ(driver->Find("btnCloseAd"), nullptr) << "no way out for the first second";

    driver->Tap("allGameButtons0");
    // A press that reached the card would have changed the scene within this time, as the same tap
    // does once the advertisement is closed.
    driver->Wait(1.2);
    EXPECT_EQ(ActiveScene(), "Menu") << "presses do not reach the menu beneath";
    ASSERT_TRUE(driver->Tap("btnCloseAd"));
    driver->Frames(1);
    EXPECT_EQ(driver->Find("adPanel"), nullptr);
    ASSERT_TRUE(driver->Tap("allGameButtons0"));
    driver->Wait(1.0);
    EXPECT_EQ(ActiveScene(), "FourInARow");
}

TEST_F(MenuTest, WithoutAdvertisingNoManagerExistsAndTheMenuCarriesOn) {
    // Set before the menu opens, as BuildMenuScene looks at the mode only while building.
    GetEngine().Extension<Advertising>().SetMode(AdsMode::None);
    OpenMenuReady();
    EXPECT_FALSE(GoogleAdManager::Instance.Get(GetEngine()));
    EXPECT_EQ(GetEngine().FindObjectOfType<GoogleAdManager>(), nullptr);
    driver->PressButton1();
    EXPECT_TRUE(ads->interstitials.empty());
    driver->Tap("allGameButtons2");
    driver->Wait(1.0);
    EXPECT_EQ(ActiveScene(), "UnlockPuzzle");
}

TEST_F(MenuTest, KeptObjectsStaySingleAcrossMenuVisits) {
    OpenMenuReady();
    SceneLoader* loader = SceneLoader::Instance.Get(GetEngine());
    GoogleAdManager* manager = GoogleAdManager::Instance.Get(GetEngine());
    driver->LoadScene(2);
    driver->Frames(1);
    driver->LoadScene(0);
    driver->Frames(2);
    EXPECT_EQ(SceneLoader::Instance.Get(GetEngine()), loader);
    EXPECT_EQ(GetEngine().FindObjectsOfType<SceneLoader>().size(), 1u) << "the copy of the new visit removed itself";
    EXPECT_EQ(GoogleAdManager::Instance.Get(GetEngine()), manager);
}

TEST_F(MenuTest, HomeGoesThroughTheSceneLoaderWhenThereIsOne) {
    OpenMenuReady();
    driver->LoadScene("TicTakToe");
    driver->Frames(1);
    ASSERT_TRUE(driver->Tap("btnHome"));
    EXPECT_EQ(ActiveScene(), "TicTakToe");
    // Loading by name above went past the loader, so the one trigger counted is the home button's.
    EXPECT_EQ(SceneLoader::Instance.Get(GetEngine())->animator->TriggerCount("Start"), 1);
    driver->Wait(SceneLoader::Instance.Get(GetEngine())->transitionTime);
    EXPECT_EQ(GetEngine().scenes.GetActiveScene().buildIndex, 0);
    Image* cover = driver->Find("imgTransition")->GetComponent<Image>();
    // At the transition time the cover is within its hold, which runs from 0.5 to 1.15 times that
    // length.
    EXPECT_GT(cover->Opacity(), 0.9f) << "the cover hides the scene change";
    driver->Wait(1.0);
    EXPECT_EQ(cover->Opacity(), 0.0f) << "and comes back to rest by itself";
}

TEST_F(MenuTest, HomeLoadsTheMenuAtOnceWithoutASceneLoader) {
    // Starting straight in a game means the menu was never built, so no loader exists,
    // StartSceneTransition returns false and HomeClick loads scene 0 itself.
    driver->LoadScene("Plummet");
    driver->Frames(1);
    ASSERT_FALSE(SceneLoader::Instance.Get(GetEngine()));
    ASSERT_TRUE(driver->Tap("btnHome"));
    EXPECT_EQ(GetEngine().scenes.GetActiveScene().buildIndex, 0);
}

}  // namespace
