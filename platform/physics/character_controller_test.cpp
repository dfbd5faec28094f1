/*
 * Tests how a character controller falls, lands, slides and climbs against boxes built by the
 * fixture. Player keeps the default radius 0.5 and height 1, which MakeShape turns into a sphere,
 * so a resting centre lies 0.5 plus the skin above the ground. The falling test lets a Faller
 * component call Move on every engine tick, while the others call it directly.
 */
#include <gtest/gtest.h>

#include "platform/physics/physics_fixture.h"

using namespace platform;

namespace {

// Moves like the falling ball: gravity added by hand, zeroed while grounded, a move every frame.
class Faller : public Component {
public:
    float verticalVelocity = 0;
    float sideways = 0;

protected:
    void Update() override {
        auto* controller = GetComponent<CharacterController>();
        float dt = GetEngine().clock.deltaTime;
        // isGrounded tells about the last Move, so the speed is zeroed one frame after landing.
        // Move still probes 2 * skinWidth down at zero speed, which keeps the body grounded.
        if (controller->isGrounded()) verticalVelocity = 0;
        else verticalVelocity -= 10 * dt;
        controller->Move(Vec3{sideways, verticalVelocity, 0} * dt);
    }
};

class CharacterTest : public PhysicsFixture {
protected:
    SceneObject* Player(Vec3 position) {
        SceneObject* o = engine.CreateObject("Player");
        o->transform()->localPosition = position;
        o->AddComponent<CharacterController>();
        return o;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(1.0 / 60);
    }
};

TEST_F(CharacterTest, FallsLandsOnABarAndStaysOnIt) {
    Box("Bar", {0, 0, 0}, {4, 0.4f, 1});  // top at y = 0.2
    SceneObject* player = Player({0, 4, 0});
    auto* faller = player->AddComponent<Faller>();
    auto* controller = player->GetComponent<CharacterController>();
    Frames(30);
    // After 30 frames, 0.5 s, the drop is about 1.3 units, from y = 4 to about 2.7.
    EXPECT_FALSE(controller->isGrounded());
    EXPECT_LT(PositionOf(player).y, 3.0f) << "falling";
    Frames(60);
    ASSERT_TRUE(controller->isGrounded());
    EXPECT_NEAR(PositionOf(player).y, 0.7f, 0.03f) << "resting on the bar's top";
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        ASSERT_TRUE(controller->isGrounded()) << "frame " << i;
        ASSERT_NEAR(PositionOf(player).y, 0.7f, 0.03f) << "frame " << i;
    }
    faller->sideways = 5;  // off the end of the bar: it falls again
    Frames(60);
    EXPECT_FALSE(controller->isGrounded());
    EXPECT_LT(PositionOf(player).y, 0.0f);
}

TEST_F(CharacterTest, SlidesAlongAWallItIsPushedInto) {
    Box("Wall", {1.5f, 0.5f, 0}, {1, 3, 20});  // face at x = 1
    SceneObject* player = Player({0, 0.5f, 0});
    auto* controller = player->GetComponent<CharacterController>();
    // Twenty moves ask for 4 units in x and 2 in z; x ends near 1 - 0.5 - 0.01 = 0.49.
    for (int i = 0; i < 20; ++i) controller->Move({0.2f, 0, 0.1f});
    Vec3 p = PositionOf(player);
    EXPECT_NEAR(p.x, 0.5f, 0.02f) << "stopped by the wall, a skin away";
    EXPECT_NEAR(p.z, 2.0f, 0.05f) << "the along-wall part of every move is kept";
    EXPECT_TRUE(controller->collidedSides());
    EXPECT_FALSE(controller->isGrounded());
}

TEST_F(CharacterTest, ClimbsLedgesUpToTheStepOffsetOnly) {
    struct Case {
        float ledge;
        bool climbs;
    } cases[] = {{0.2f, true}, {0.5f, false}};
    for (const Case& c : cases) {
        // Clears the boxes of the case before, whose ledge would stand in the same place.
        engine.Clear();
        Box("Ground", {0, -0.5f, 0}, {20, 1, 4});
        Box("Ledge", {3, c.ledge / 2, 0}, {2, c.ledge, 4});  // from x = 2 to 4
        SceneObject* player = Player({0, 0.5f + 0.01f, 0});
        auto* controller = player->GetComponent<CharacterController>();
        // Forty moves ask for 4 units of x, enough to pass the ledge's edge at 2; a ledge too high
        // stops the centre near 2 - 0.5 = 1.5.
        for (int i = 0; i < 40; ++i) controller->Move({0.1f, -0.05f, 0});
        if (c.climbs) {
            EXPECT_GT(PositionOf(player).x, 2.5f) << c.ledge;
            EXPECT_NEAR(PositionOf(player).y, c.ledge + 0.5f, 0.03f) << c.ledge;
        } else {
            EXPECT_NEAR(PositionOf(player).x, 1.5f, 0.03f) << c.ledge;
        }
        EXPECT_TRUE(controller->isGrounded()) << c.ledge;
    }
}

TEST_F(CharacterTest, DisabledControllerDoesNotMove) {
    SceneObject* player = Player({0, 0, 0});
    auto* controller = player->GetComponent<CharacterController>();
    controller->SetEnabled(false);
    // Move finds no world for a disabled collider and returns before it touches the transform.
    controller->Move({1, 0, 0});
    EXPECT_EQ(PositionOf(player), Vec3(0, 0, 0));
}

}  // namespace
