/*
 * Runs two engines side by side and checks that what is done through one does not show in the
 * other: random draws, settings, object lookups, resources, frame counts and tweens. A component
 * on each engine records in Start what it reached through its own engine, and the test compares
 * those records after ticking.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.h"

using namespace platform;

namespace {

class Marker : public Component {
public:
    int draws[3] = {};
    int stored = -1;
    SceneObject* found = nullptr;
    Marker* other = nullptr;

protected:
    void Start() override {
        // Everything reached the Unity way goes to this component's own engine.
        for (int& d : draws) d = GetEngine().random.Range(0, 1000000);
        stored = GetEngine().settings.GetInt("level", -1);
        found = Find("thing");
        other = FindObjectOfType<Marker>();
    }
};

TEST(EngineContext, TwoEnginesInOneProcessNeverSeeEachOther) {
    Engine first;
    Engine second;
    first.random.Seed(11);
    second.random.Seed(11);
    first.settings.SetInt("level", 3);
    second.resources.Register<int>("answer", std::make_shared<int>(42));

    SceneObject* thing = first.CreateObject("thing");
    auto* a = thing->AddComponent<Marker>();
    (void)first.random.Range(0, 10);  // a draw on the first engine does not move the second's source
    // Seeding again undoes the draw above, so both sources stand at the start of seed 11 when each
    // Start takes its three numbers; the comparison of draws relies on this.
    first.random.Seed(11);
    auto* b = second.CreateObject("other")->AddComponent<Marker>();
    // Start runs within a Tick, so the recorded fields hold their defaults until here. The uneven
    // number of ticks gives the two frame counts different values to check.
    first.Tick(1.0 / 60);
    first.Tick(1.0 / 60);
    second.Tick(1.0 / 60);

    EXPECT_EQ(std::vector<int>(a->draws, a->draws + 3), std::vector<int>(b->draws, b->draws + 3));
    EXPECT_EQ(a->stored, 3);
    EXPECT_EQ(b->stored, -1);
    EXPECT_EQ(a->found, thing);
    EXPECT_EQ(b->found, nullptr);
    EXPECT_EQ(a->other, a);
    EXPECT_EQ(b->other, b);
    EXPECT_EQ(second.Find("thing"), nullptr);
    EXPECT_EQ(first.FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(first.resources.Load<int>("answer"), nullptr);
    EXPECT_EQ(*second.resources.Load<int>("answer"), 42);
    EXPECT_EQ(first.time.frameCount(), 2);
    EXPECT_EQ(second.time.frameCount(), 1);

    float value = 0;
    TweenFloat(thing, [&] { return value; }, [&](float v) { value = v; }, 1, 1.0f);
    EXPECT_EQ(first.tweens.Count(), 1u);
    EXPECT_EQ(second.tweens.Count(), 0u);
    // The first engine is not ticked once the tween exists, so a changed value could only come
    // from this frame of the second.
    second.Tick(2.0);
    EXPECT_EQ(value, 0) << "a tween runs on its target's engine only";
}

}  // namespace
