#include "demo_scenes/world_test_scene.h"

#include <gtest/gtest.h>

#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/testing/scene_driver.h"
#include "platform/testing/screenshot_pixels.h"

using namespace platform;

namespace {

struct Rgb {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

class WorldTestSceneTest : public ::testing::Test {
protected:
    SceneDriver driver{[](Engine& e) { e.scenes.AddScene("SceneTest3D", BuildWorldTestScene); }};

    void SetUp() override { driver.LoadScene("SceneTest3D"); }

    // Reads a headless screenshot back and answers pixels under world points.
    bool Shoot() { return shot.Take(driver, "world.png"); }
    Rgb At(Vec3 world) const {
        Camera* camera = driver.Find("Main Camera")->GetComponent<Camera>();
        Vec2 p = camera->WorldToScreenPoint(world);
        int x = static_cast<int>(p.x), y = shot.Height() - 1 - static_cast<int>(p.y);
        EXPECT_TRUE(x >= 0 && y >= 0 && x < shot.Width() && y < shot.Height());
        const ScreenshotPixels::Rgb c = shot.At(x, y);
        return {c.r, c.g, c.b};
    }
    ScreenshotPixels shot;
};

TEST_F(WorldTestSceneTest, ScreenshotShowsFloorWallBallAndShadow) {
    driver.Wait(1.0);
    ASSERT_TRUE(Shoot());
    Rgb tile = At({5, 0, 7});     // a clean tile
    Rgb wall = At({-1, 1, 4});    // the top of the left wall
    Rgb ball = At({1, 0.5f, 1});  // the ball at rest on its first tile
    Rgb shade = At({1.1f, 0, 0.4f});  // the tile in front of the ball, inside its shadow
    EXPECT_GT(tile.r, 170);
    EXPECT_NEAR(tile.r, tile.b, 30);
    EXPECT_GT(wall.b, wall.r + 60);
    EXPECT_GT(ball.r, 170);
    EXPECT_LT(ball.g, 120);
    EXPECT_LT(shade.Sum(), tile.Sum() * 0.92) << "shadow " << shade.r << "," << shade.g << "," << shade.b;
    EXPECT_NEAR(shade.r, shade.b, 40);  // darker, not tinted
}

TEST_F(WorldTestSceneTest, BallRollsToTheWallAndTheCrateLandsThroughTheVolume) {
    driver.Wait(0.5);
    driver.Key(KeyCode::Right);
    driver.Wait(1.5);
    Vec3 at = driver.Find("Ball")->transform()->GetPosition();
    // Stopped against the right wall (its face at x = 6.5), on the floor.
    EXPECT_NEAR(at.x, 6.0f, 0.1f);
    EXPECT_NEAR(at.y, 0.5f, 0.05f);
    Vec3 crate = driver.Find("Crate")->transform()->GetPosition();
    EXPECT_NEAR(crate.y, 1.55f + 0.4f, 0.15f);  // resting on the bar
}

}  // namespace
