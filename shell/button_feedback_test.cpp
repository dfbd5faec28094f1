#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <vector>

#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/resources/resources.h"
#include "platform/ui/controls.h"
#include "shell/button_anim.h"
#include "shell/app_delegate.h"
#include "shell/button_click_sound.h"
#include "shell/scene_loader.h"
#include "shell/tap_tick.h"
#include "shell/testing/shell_scene_test.h"

using namespace platform;

namespace {

struct PulseCase {
    float startScale;
};

class ButtonAnimTest : public ::testing::TestWithParam<PulseCase> {};

// Starting from 2 as well as 1 shows that the pulse returns to the object's own scale and not to a
// fixed 1.
TEST_P(ButtonAnimTest, PulsesBetweenItsScaleAndNineTenthsWithoutEnd) {
    Engine engine;
    SceneObject* object = engine.CreateObject("btn");
    float s = GetParam().startScale;
    object->transform()->localScale = Vec3(s, s, s);
    object->AddComponent<Button>();
    object->AddComponent<ButtonAnim>();
    auto scaleAfter = [&](int frames) {
        for (int i = 0; i < frames; ++i) engine.Tick(1.0 / 60);
        return object->transform()->localScale;
    };
    // From 1 the value expected here is 1 - 0.1 * 0.75 = 0.925, from 2 it is 2 - 1.1 * 0.75 =
    // 1.175.
    Vec3 half = scaleAfter(30);  // out-quad: three quarters of the way at half time
    EXPECT_NEAR(half.x, s + (0.9f - s) * 0.75f, 1e-3f);
    EXPECT_NEAR(scaleAfter(30).z, 0.9f, 1e-3f);
    EXPECT_NEAR(scaleAfter(60).y, s, 1e-3f);
    // Nine more one-second legs, an odd number, starting from the object's own scale, so the last
    // one ends at 0.9.
    EXPECT_NEAR(scaleAfter(60 * 9).x, 0.9f, 1e-3f) << "still going after ten seconds";
}

INSTANTIATE_TEST_SUITE_P(StartScales, ButtonAnimTest, ::testing::Values(PulseCase{1.0f}, PulseCase{2.0f}));

using ButtonClickSoundTest = ShellSceneTest;

TEST_F(ButtonClickSoundTest, TakesTheNamedClickUnlessGivenOne) {
    OpenMenuReady();
    SceneObject* object = GetEngine().CreateObject("btnPlain");
    object->AddComponent<Button>();
    auto* plain = object->AddComponent<ButtonClickSound>();
    EXPECT_EQ(plain->audioClip, GetEngine().resources.Load<AudioClip>("btn-click"));
    EXPECT_NE(plain->audioSource.Get(), nullptr);

    auto own = std::make_shared<AudioClip>();
    SceneObject* other = GetEngine().CreateObject("btnOwn");
    other->AddComponent<Button>();
    EXPECT_EQ(other->AddComponent<ButtonClickSound>(own)->audioClip, own);

    int before = Voices();
    plain->btn->onClick.Invoke();
    EXPECT_EQ(Voices(), before + 1);
}

using PressFeedbackTest = ShellSceneTest;

// Held, a card sinks to 0.94 of its size under the finger; let go, it springs back past its size and
// settles at it, and the tap is a click as ever.
TEST_F(PressFeedbackTest, APressScalesTheControlDownAndItSpringsBack) {
    OpenMenuReady();
    SceneObject* card = driver->Find("allGameButtons2");
    ASSERT_NE(card, nullptr);
    auto* rect = dynamic_cast<RectTransform*>(card->transform());
    std::vector<float> scales;
    driver->AfterEachFrame([&] { scales.push_back(rect->pressScale); });
    driver->HoldAt(*driver->CenterOf("allGameButtons2"), 0.25);
    const size_t released = scales.size() - 1;  // the hold's last frame lets go
    EXPECT_NEAR(scales[released - 1], 0.94f, 1e-3f) << "down while held";
    driver->Wait(0.5);
    driver->AfterEachFrame(nullptr);
    EXPECT_GT(*std::max_element(scales.begin() + static_cast<long>(released), scales.end()), 1.0f)
        << "springs past its size";
    EXPECT_FLOAT_EQ(rect->pressScale, 1);
    EXPECT_EQ(SceneLoader::Instance.Get(GetEngine())->animator->TriggerCount("Start"), 1) << "the tap still clicks";
}

// The press draws the control smaller, so a tap near its edge is let go outside what is drawn: it is
// still a click.
TEST_F(PressFeedbackTest, ATapNearTheEdgeStillClicks) {
    OpenMenuReady();
    const CanvasRect at = dynamic_cast<RectTransform*>(driver->Find("btnSetting")->transform())->WorldRect();
    driver->TapAt({at.x + at.width * 0.995f, at.y + at.height / 2});
    driver->Frames(1);
    ASSERT_NE(driver->Find("panelSetting"), nullptr);
}

// A tap on any button or switch ticks once where the vibration switch is on, never where it is off,
// and is never one of the games' vibrations.
TEST_F(PressFeedbackTest, TapsTickOnlyWithTheVibrationSwitchOn) {
    struct Case {
        bool vibration;
        int ticks;
    };
    for (const Case c : {Case{true, 2}, Case{false, 0}}) {
        SetUp();
        GetEngine().Extension<TapTick>();
        AppDelegate::SharedManager(GetEngine()).SetVibrationStatus(c.vibration);
        OpenMenuReady();
        Handheld& device = GetEngine().Extension<Handheld>();
        ASSERT_TRUE(driver->Tap("btnSetting"));
        driver->Frames(1);
        ASSERT_TRUE(driver->Tap("btnCross"));
        driver->TapAt({30, 960});  // beside the cards: nothing there to press
        EXPECT_EQ(device.TickCount(), c.ticks) << "vibration " << c.vibration;
        EXPECT_EQ(device.VibrationCount(), 0);
    }
}

}  // namespace
