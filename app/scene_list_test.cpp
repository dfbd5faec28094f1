#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/scene_list.h"
#include "platform/testing/scene_driver.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect_transform.h"
#include "shell/game_catalog.h"

namespace {

using namespace platform;

CanvasRect WorldRectOf(SceneObject* object) {
    return dynamic_cast<RectTransform*>(object->transform())->WorldRect();
}

// Every game opens under the same top bar: its title, and home in the same place at the window's
// top-right corner, on a tall phone as on the reference shape.
TEST(GameScenes, EveryGameHasTheSameTopBar) {
    const CanvasRect windows[] = {{0, 0, 1080, 1920}, {0, -210, 1080, 2340}};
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
            CanvasRect rect = WorldRectOf(home);
            if (!firstHome) firstHome = rect;
            EXPECT_FLOAT_EQ(rect.x, firstHome->x);
            EXPECT_FLOAT_EQ(rect.y, firstHome->y);
            EXPECT_FLOAT_EQ(rect.width, firstHome->width);
            EXPECT_NEAR(window.y + window.height - (rect.y + rect.height), 45, 1);
            EXPECT_NEAR(window.x + window.width - (rect.x + rect.width), 40, 1);

            // The bar's title is the game's own name.
            bool titled = false;
            for (SceneObject* child : bar->Children())
                if (Text* text = child->GetComponent<Text>()) titled = titled || text->text == game.title;
            EXPECT_TRUE(titled);
        }
    }
}

}  // namespace
