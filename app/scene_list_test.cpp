#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/scene_list.h"
#include "platform/testing/scene_driver.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect_transform.h"
#include "shell/game_catalog.h"
#include "shell/google_ad_manager.h"

namespace {

using namespace platform;

CanvasRect WorldRectOf(SceneObject* object) {
    return dynamic_cast<RectTransform*>(object->transform())->WorldRect();
}

// Every game opens under the same top bar: its title, and home at the bar's top-right corner, the bar
// across the game's own width at the window's top. On a phone shape home is in the same place in every
// game; a wide window may stand the bar in a column beside the game's board, inside the window, and
// the games that keep it centred share home's place. The menu keeps its settings gear where the
// centred bars have home.
TEST(GameScenes, EveryGameHasTheSameTopBar) {
    const CanvasRect windows[] = {{0, 0, 1080, 1920}, {0, -210, 1080, 2340}, {-1166.67f, 0, 3413.33f, 1920}};
    for (const CanvasRect& window : windows) {
        std::optional<CanvasRect> firstHome;
        for (const GameInfo& game : GameCatalog()) {
            SCOPED_TRACE(game.sceneName + " in a window " + std::to_string(window.height) + " tall");
            RuntimeOptions options = SceneDriver::TestOptions();
            options.openWindow = false;
            SceneDriver driver(RegisterScenes, options);
            CanvasArea::Of(driver.GetEngine()).visible = window;
            driver.LoadScene(game.number);
            driver.Frames(2);

            SceneObject* bar = driver.Find("TopBar");
            ASSERT_NE(bar, nullptr);
            SceneObject* home = bar->FindChild("btnHome");
            ASSERT_NE(home, nullptr);
            EXPECT_TRUE(home->activeInHierarchy());
            const CanvasRect rect = WorldRectOf(home);
            const CanvasRect barRect = WorldRectOf(bar);
            EXPECT_NEAR(barRect.width, 1080, 1) << "the game's own width";
            EXPECT_GE(barRect.x, window.x - 1);
            EXPECT_LE(barRect.x + barRect.width, window.x + window.width + 1);
            EXPECT_NEAR(window.y + window.height - (rect.y + rect.height), 45, 1);
            EXPECT_NEAR(barRect.x + barRect.width - (rect.x + rect.width), 40, 1) << "home at the bar's right";
            const bool centred = std::fabs(barRect.x + barRect.width / 2 - 540) < 1;
            EXPECT_TRUE(centred || window.width > 1080) << "the bar centred on the game";
            if (centred && !firstHome) firstHome = rect;
            if (centred) {
                EXPECT_FLOAT_EQ(rect.x, firstHome->x);
                EXPECT_FLOAT_EQ(rect.y, firstHome->y);
                EXPECT_NEAR(rect.width, firstHome->width, 0.01f);
            }

            // The bar has a title: the game's name, or what the game shows in its place (the level).
            bool titled = false;
            for (SceneObject* child : bar->Children())
                if (Text* text = child->GetComponent<Text>()) titled = titled || !text->text.empty();
            EXPECT_TRUE(titled);
        }
        if (!firstHome) continue;
        RuntimeOptions options = SceneDriver::TestOptions();
        options.openWindow = false;
        SceneDriver driver(RegisterScenes, options);
        CanvasArea::Of(driver.GetEngine()).visible = window;
        driver.LoadScene(0);
        driver.Frames(1);
        SceneObject* gear = driver.Find("btnSetting");
        ASSERT_NE(gear, nullptr);
        const CanvasRect rect = WorldRectOf(gear);
        EXPECT_NEAR(rect.x + rect.width / 2, firstHome->x + firstHome->width / 2, 1) << "the menu's gear where home is";
        EXPECT_NEAR(rect.y + rect.height / 2, firstHome->y + firstHome->height / 2, 1);
    }
}

}  // namespace

namespace {

// Escape closes the topmost open thing, one per press: an advertisement only once its cross shows,
// then a drawer or a panel; with nothing open a game goes home, and the menu stays.
TEST(BackKey, ClosesTheTopmostThingThenGoesHomeFromAGame) {
    RuntimeOptions options = SceneDriver::TestOptions();
    options.openWindow = false;
    SceneDriver driver(RegisterScenes, options);
    driver.LoadScene(0);
    driver.Wait(12.5);  // the loading bar, and the advertisements load meanwhile
    auto scene = [&] { return driver.GetEngine().scenes.GetActiveScene().buildIndex; };

    ASSERT_TRUE(driver.Tap("btnSetting"));
    driver.Wait(0.5);
    ASSERT_TRUE(driver.Find("panelSetting"));
    driver.Key(KeyCode::Escape);
    driver.Wait(0.5);
    EXPECT_FALSE(driver.Find("panelSetting"));
    driver.Key(KeyCode::Escape);
    driver.Wait(1.5);
    EXPECT_EQ(scene(), 0);
    EXPECT_TRUE(driver.Find("allGameButtons0"));

    ASSERT_TRUE(driver.Tap("allGameButtons0"));
    driver.Wait(1.5);
    ASSERT_EQ(scene(), 1);
    ASSERT_TRUE(driver.Tap("btnPlay"));
    ASSERT_TRUE(driver.Tap("btnOpenColorDrawer"));
    driver.Wait(1.1);
    ASSERT_TRUE(driver.Find("btnCloseColorDrawerL"));

    // An advertisement over the open drawer holds the key until its cross shows.
    ASSERT_NE(GoogleAdManager::Instance.Get(driver.GetEngine()), nullptr);
    GoogleAdManager::Instance.Get(driver.GetEngine())->ShowInterestitialAD();
    driver.Frames(2);
    ASSERT_TRUE(driver.Find("AdOverlay"));
    ASSERT_FALSE(driver.Find("btnCloseAd"));
    driver.Key(KeyCode::Escape);
    driver.Frames(2);
    EXPECT_TRUE(driver.Find("adPanel"));
    EXPECT_TRUE(driver.Find("btnCloseColorDrawerL"));
    EXPECT_EQ(scene(), 1);
    for (int i = 0; i < 600 && !driver.Find("btnCloseAd"); ++i) driver.Frames(1);
    ASSERT_TRUE(driver.Find("btnCloseAd"));
    driver.Key(KeyCode::Escape);
    driver.Frames(2);
    EXPECT_FALSE(driver.Find("btnCloseAd"));
    EXPECT_TRUE(driver.Find("btnCloseColorDrawerL"));

    driver.Key(KeyCode::Escape);
    driver.Wait(1.1);
    EXPECT_FALSE(driver.Find("btnCloseColorDrawerL"));
    EXPECT_EQ(scene(), 1);

    ASSERT_TRUE(driver.Tap("btnDifficulty"));
    ASSERT_TRUE(driver.Find("panelDifficulty"));
    driver.Key(KeyCode::Escape);
    driver.Frames(2);
    EXPECT_FALSE(driver.Find("panelDifficulty"));
    EXPECT_EQ(scene(), 1);

    driver.Key(KeyCode::Escape);
    driver.Wait(1.5);
    EXPECT_EQ(scene(), 0);
}

// In the browser the games' code arrives after the menu. A tap on a game's card before then holds the
// transition's full cover over the menu until the code arrives, and opens the game when it does; when
// the fetch fails, the wait is dropped, the cover lifts off the menu, and a tap once the code is there
// opens the game. The browser's list has no place for the 3D test scene, which the page cannot ask for.
TEST(LateScenes, ATapBeforeTheGamesArriveOpensTheGameWhenTheyDo) {
    struct Case {
        const char* card;
        const char* scene;
    };
    for (Case game : {Case{"allGameButtons0", "FourInARow"}, Case{"allGameButtons3", "PaintMaze"}}) {
        for (bool arrives : {true, false}) {
            SCOPED_TRACE(std::string(game.scene) + (arrives ? ": the code arrives" : ": the fetch fails"));
            RuntimeOptions options = SceneDriver::TestOptions();
            options.openWindow = false;
            SceneDriver driver(RegisterScenesAwaitingGames, options);
            Engine& engine = driver.GetEngine();
            EXPECT_FALSE(engine.scenes.IndexOf(kWorldTestSceneName));
            auto scene = [&] { return engine.scenes.GetActiveScene().name; };
            driver.LoadScene(0);
            driver.Wait(12.5);  // the loading bar
            ASSERT_TRUE(driver.Tap(game.card));
            driver.Wait(3);
            EXPECT_EQ(scene(), "Menu");
            SceneObject* coverObject = driver.Find("imgTransition");
            ASSERT_NE(coverObject, nullptr);
            Image* cover = coverObject->GetComponent<Image>();
            EXPECT_FLOAT_EQ(cover->Opacity(), 1) << "the full cover holds while the code is on its way";

            if (!arrives) {
                EXPECT_TRUE(engine.scenes.AbandonWaitingLoad());
                driver.Wait(1);
                EXPECT_EQ(scene(), "Menu");
                EXPECT_LT(cover->Opacity(), 0.01f) << "the menu shows again";
                ProvideGameScenes(engine);
                ASSERT_TRUE(driver.Tap(game.card));
            } else {
                ProvideGameScenes(engine);
            }
            driver.Wait(1.5);
            EXPECT_EQ(scene(), game.scene);
            EXPECT_LT(cover->Opacity(), 0.01f);
        }
    }
}

}  // namespace
