/*
 * Tests the two button extras: the endless pulse and the button's own click sound. The pulse runs
 * on a bare engine ticked at 60 frames a second, so frame counts convert directly to seconds. The
 * sound tests need the menu scene for its resources and count voices around a click.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/resources/resources.h"
#include "platform/ui/controls.h"
#include "shell/button_anim.h"
#include "shell/button_click_sound.h"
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

}  // namespace
