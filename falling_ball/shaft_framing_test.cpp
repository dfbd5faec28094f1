#include "falling_ball/shaft_framing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>

#include "falling_ball/falling_ball_scene.h"
#include "falling_ball/game_manager.h"
#include "falling_ball/player_controller.h"
#include "falling_ball/world_templates.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/newest_window.h"
#include "platform/testing/scene_driver.h"
#include "platform/testing/screenshot_pixels.h"
#include "shell/top_bar.h"

using namespace platform;

namespace {

struct Shape {
    const char* name;
    int width, height;  // window points
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

// Phone, tall phone, tablet and desktop shapes.
const Shape kShapes[] = {{"9:16", 540, 960}, {"9:19.5", 450, 975}, {"3:4", 720, 960}, {"16:9", 1280, 720}};

// The falling ball in a real (offscreen) window of one shape, drawn every frame.
class ShaftShape : public ::testing::TestWithParam<Shape> {
protected:
    static RuntimeOptions Windowed(const Shape& shape) {
        RuntimeOptions options = SceneDriver::TestOptions();
        options.windowWidth = shape.width;
        options.windowHeight = shape.height;
        return options;
    }
    SceneDriver driver{[](Engine& e) {
                           e.scenes.AddScene("Menu", [](Engine&) {});
                           e.scenes.AddScene("Plummet", BuildFallingBallScene);
                       },
                       Windowed(GetParam())};

    void SetUp() override {
        driver.LoadScene("Plummet");
        driver.Frames(2);
        ASSERT_TRUE(driver.Tap("tapToPlayButton"));
    }
    Camera& Eye() { return *driver.Find("Main Camera")->GetComponent<Camera>(); }
    Vec2 Screen(Vec3 world) { return Eye().WorldToScreenPoint(world); }
    float Width() { return static_cast<float>(Eye().pixelWidth()); }
    float Height() { return static_cast<float>(Eye().pixelHeight()); }
    // The top bar's lower edge in pixels from the bottom.
    float BarEdge() {
        return Height() * (1 - top_bar::height / VisibleCanvasHeight());
    }
    float VisibleCanvasHeight() {
        const float scale = std::min(Width() / Canvas::width, Height() / Canvas::height);
        return Height() / scale;
    }
    bool Inside(Vec2 p) { return p.x >= 0 && p.x <= Width() && p.y >= 0 && p.y <= Height(); }
    Plummet::PlayerController* Ball() { return driver.GetEngine().FindObjectOfType<Plummet::PlayerController>(); }
    // The ceiling hazard's box in world units.
    void CeilingBox(float& bottom, float& top) {
        SceneObject* ceiling = driver.Find("Ceiling");
        const float y = ceiling->transform()->GetPosition().y;
        const float half = ceiling->GetComponent<BoxCollider>()->size.y / 2;
        bottom = y - half;
        top = y + half;
    }
};

// Both walls with a strip of their faces, the whole shaft and the ball pressed against either wall stay
// in the picture; the hazard's top meets the top bar's lower edge.
TEST_P(ShaftShape, TheShaftTheWallsAndTheBallStayInView) {
    const float wall = Plummet::world::wallInner;
    const float r = Plummet::world::ballRadius;
    for (int side : {1, -1}) {
        SCOPED_TRACE(side > 0 ? "held right" : "held left");
        float reached = 0;
        for (int frame = 0; frame < 150; ++frame) {
            driver.HoldAxis(static_cast<float>(side), 1.0 / 60.0);
            Plummet::PlayerController* ball = Ball();
            if (!ball) continue;  // between a death and the next ball
            const Vec3 at = ball->transform()->GetPosition();
            reached = std::max(reached, at.x * static_cast<float>(side));
            // Side to side; a ball dropping through a long run of gaps may still fall out below.
            for (Vec3 edge : {at + Vec3{r, 0, -r}, at - Vec3{r, 0, r}}) {
                const float x = Screen(edge).x;
                ASSERT_TRUE(x >= 0 && x <= Width()) << "frame " << frame << " ball at " << at.x << ", " << at.y;
            }
        }
        EXPECT_GT(reached, wall - r - 0.05f) << "the ball reached the wall";
        const float y = driver.Find("Ceiling")->transform()->GetPosition().y - 4;
        for (float x : {-(wall + 0.3f), wall + 0.3f}) {
            EXPECT_TRUE(Inside(Screen({x, y, -1.2f}))) << "the wall's face at " << x;
            EXPECT_TRUE(Inside(Screen({x, y, 0})));
        }
    }
    float bottom = 0, top = 0;
    CeilingBox(bottom, top);
    const float hazardTop = Screen({0, top, 0}).y;
    EXPECT_NEAR(hazardTop, BarEdge(), Height() * 0.01f) << "the hazard hangs from the top bar's edge";
    EXPECT_LT(Screen({0, bottom, 0}).y, BarEdge() - 5) << "the spikes show below the bar";
}

// The pixels where the ball dies, the hazard volume's lower part, show the red spikes; under the
// spikes' points the shaft shows again.
TEST_P(ShaftShape, TheHazardIsDrawnWhereTheBallDies) {
    ScreenshotPixels shot;
    ASSERT_TRUE(shot.Take(driver, "shaft.png"));
    auto at = [&](Vec3 world, int& r, int& g, int& b) {
        const Vec2 p = Screen(world);
        const ScreenshotPixels::Rgb c = shot.At(static_cast<int>(p.x * static_cast<float>(shot.Width()) / Width()),
                                                shot.Height() - 1 - static_cast<int>(p.y * static_cast<float>(shot.Height()) / Height()));
        r = c.r;
        g = c.g;
        b = c.b;
    };
    float bottom = 0, top = 0;
    CeilingBox(bottom, top);
    const float width = 2 * Plummet::world::wallInner;
    const int spikes = static_cast<int>(std::lround(width / 0.55f));
    const float step = width / static_cast<float>(spikes);
    int red = 0;
    for (int i = 0; i < spikes; ++i) {
        const float x = -width / 2 + step * (static_cast<float>(i) + 0.5f);
        int r = 0, g = 0, b = 0;
        at({x, bottom + 0.12f, -0.2f}, r, g, b);  // inside a spike, just above its point
        if (r > g + 70 && r > b + 60) ++red;
    }
    EXPECT_EQ(red, spikes) << "every spike of the hazard's lower edge is drawn red";
    int r = 0, g = 0, b = 0;
    at({0, bottom - 0.25f, 0}, r, g, b);
    EXPECT_FALSE(r > g + 70 && r > b + 60) << "nothing red below the hazard: " << r << "," << g << "," << b;
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, ShaftShape, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ':', 'x');
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// Resized through every shape and back, the camera stands where a fresh scene of that shape puts it:
// a reframe moves the camera by the change of lift only, so resizes and rotations never make it climb.
TEST(ShaftFraming, AResizeAndBackLeavesTheCameraWhereAFreshSceneHasIt) {
    auto scenes = [](Engine& e) {
        e.scenes.AddScene("Menu", [](Engine&) {});
        e.scenes.AddScene("Plummet", BuildFallingBallScene);
    };
    auto options = [](const Shape& shape) {
        RuntimeOptions o = SceneDriver::TestOptions();
        o.windowWidth = shape.width;
        o.windowHeight = shape.height;
        return o;
    };
    auto cameraY = [](SceneDriver& driver) { return driver.Find("Main Camera")->transform()->GetPosition().y; };
    std::map<std::string, float> fresh;
    for (const Shape& shape : kShapes) {
        SceneDriver driver(scenes, options(shape));
        driver.LoadScene("Plummet");
        driver.Frames(2);
        fresh[shape.name] = cameraY(driver);
    }
    SceneDriver driver(scenes, options(kShapes[0]));
    SDL_Window* window = NewestWindow();
    ASSERT_NE(window, nullptr);
    driver.LoadScene("Plummet");
    driver.Frames(2);
    for (int round = 0; round < 2; ++round) {
        for (const Shape& shape : {kShapes[1], kShapes[2], kShapes[3], kShapes[0]}) {
            SCOPED_TRACE(std::string(shape.name) + " round " + std::to_string(round));
            SDL_SetWindowSize(window, shape.width, shape.height);
            driver.Frames(2);
            EXPECT_NEAR(cameraY(driver), fresh[shape.name], 1e-3f);
        }
    }
}

}  // namespace
