#include "platform/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"

using namespace platform;

namespace {

// Interface tweens write into a component, so they end with that component even while its object
// lives on; under the address sanitizer any write after that is a use after free.
class UiTweenTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(1.0 / 60);
    }
    Engine engine;
    SceneObject* canvas = ui::CreateCanvas(engine, "Canvas")->gameObject();
    Image* image = ui::CreateImage("img", canvas, Sprite{}, Color(1, 1, 1, 1), 0, 0, 100, 100);
    SceneObject* object = image->gameObject();
};

TEST_F(UiTweenTest, DestroyingTheTargetComponentMidTweenStopsIt) {
    struct Case {
        const char* name;
        std::function<void(Image*)> start;
    };
    const Case cases[] = {
        {"FadeTo", [](Image* i) { FadeTo(i, 0, 1); }},
        {"FillTo", [](Image* i) { FillTo(i, 0, 1); }},
        {"ColorTo", [](Image* i) { ColorTo(i, Color(0, 0, 0, 1), 1); }},
        {"in a sequence",
         [](Image* i) {
             Sequence sequence(i->GetEngine());
             sequence.Append(FadeTo(i, 0, 1)).Append(FillTo(i, 0, 1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image* target = object->AddComponent<Image>();
        c.start(target);
        Frames(10);
        engine.Destroy(target);
        Frames(130);  // past the end of every tween, the sequence too
        EXPECT_NE(object->GetComponent<Image>(), nullptr) << "the object and its other image live on";
    }
    EXPECT_EQ(engine.tweens.Count(), 0u);
}

TEST_F(UiTweenTest, KillWithCompletionSkipsADestroyedTarget) {
    Image* target = object->AddComponent<Image>();
    Tween fade = FadeTo(target, 0, 1);
    engine.Destroy(target);
    Frames(1);
    fade.Kill(true);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(UiTweenTest, TweenOfALiveImageStillRuns) {
    FadeTo(image, 0, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
    Frames(20);
    EXPECT_FLOAT_EQ(image->color.a, 0);
}

}  // namespace
