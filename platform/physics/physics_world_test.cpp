/*
 * Exercises the physics world through scene objects and queries rather than through Bullet: rays,
 * sphere overlaps, a ball driven at a wall, falling and landing, settings changed while
 * simulating, and colliders that join and leave. The tests build small scenes with the fixture's
 * Box, Ball and Floor, advance them with Steps where motion matters, and compare positions within
 * tolerances. Several query straight after a change, with no step between, and so rely on queries
 * bringing the transforms in first. One step lasts 0.02 seconds, from which the expected falls and
 * waits are worked out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/physics/physics_fixture.h"
#include "platform/physics/physics_world.h"

using namespace platform;

namespace {

using PhysicsWorldTest = PhysicsFixture;

TEST_F(PhysicsWorldTest, RayAgainstWallsGivesThePointOnTheFaceFacingIt) {
    // A closed room: walls one unit thick whose inner faces are at x = -2, x = 3, z = -1, z = 4.
    SceneObject* east = Box("East", {3.5f, 0.5f, 1.5f}, {1, 1, 7});
    // The face toward the room lies half a thickness from the centre: -2.5 + 0.5 = -2 here, and
    // 3.5 - 0.5 = 3 for the east wall.
    SceneObject* west = Box("West", {-2.5f, 0.5f, 1.5f}, {1, 1, 7});
    SceneObject* north = Box("North", {0.5f, 0.5f, 4.5f}, {7, 1, 1});
    SceneObject* south = Box("South", {0.5f, 0.5f, -1.5f}, {7, 1, 1});
    struct Case {
        Vec3 direction;
        SceneObject* wall;
        Vec3 point;
        Vec3 normal;
    } cases[] = {
        {{1, 0, 0}, east, {3, 0.5f, 0}, {-1, 0, 0}},
        {{-1, 0, 0}, west, {-2, 0.5f, 0}, {1, 0, 0}},
        {{0, 0, 1}, north, {0, 0.5f, 4}, {0, 0, -1}},
        {{0, 0, -2}, south, {0, 0.5f, -1}, {0, 0, 1}},  // direction need not be unit length
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(engine, {0, 0.5f, 0}, c.direction, hit, 100)) << c.wall->name;
        EXPECT_EQ(hit.collider->gameObject(), c.wall);
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-3f) << c.wall->name;
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-3f) << c.wall->name;
        EXPECT_NEAR(hit.point.z, c.point.z, 1e-3f) << c.wall->name;
        // Both normals being unit vectors, a dot product of 1 means they point the same way.
        EXPECT_NEAR(hit.normal.Dot(c.normal), 1, 1e-3f) << c.wall->name;
        // Distance is in world units, not multiples of the direction: the south ray has a
        // direction of length 2 and must still report 1, not 0.5.
        EXPECT_NEAR(hit.distance, (hit.point - Vec3{0, 0.5f, 0}).Length(), 1e-3f);
    }
    RaycastHit hit;
    // The east face is 3 away, so a reach of 2.5 ends half a unit short of it.
    EXPECT_FALSE(Physics::Raycast(engine, {0, 0.5f, 0}, {1, 0, 0}, hit, 2.5f)) << "the wall is beyond reach";
    EXPECT_FALSE(Physics::Raycast(engine, {0, 0.5f, 0}, {0, 1, 0}, hit, 100)) << "nothing above";
    EXPECT_FALSE(Physics::Raycast(engine, {0, 0.5f, 0}, {0, 0, 0}, hit, 100)) << "no direction";
}

TEST_F(PhysicsWorldTest, RayFromInsideABallPassesOutOfItToTheWall) {
    Box("Wall", {5.5f, 0.5f, 0}, {1, 1, 1});
    SceneObject* ball = Ball({0, 0.5f, 0});
    ball->GetComponent<Rigidbody>()->useGravity = false;
    RaycastHit hit;
    // The ray starts at the ball's own centre, so the ball must be passed over and the wall's near
    // face, at 5.5 - 0.5 = 5, reported.
    ASSERT_TRUE(Physics::Raycast(engine, PositionOf(ball), {1, 0, 0}, hit, 100));
    EXPECT_EQ(hit.collider->gameObject()->name, "Wall");
    EXPECT_NEAR(hit.point.x, 5, 1e-3f);
    // From outside, the same ball is hit on its near side.
    ASSERT_TRUE(Physics::Raycast(engine, {-3, 0.5f, 0}, {1, 0, 0}, hit, 100));
    EXPECT_EQ(hit.collider->gameObject(), ball);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
}

// Only a collider holding the ray's origin is passed over; where the reach ends changes nothing.
TEST_F(PhysicsWorldTest, RayPassesOverWhatItStartsInsideButNotWhatItEndsInside) {
    Floor(3, 1);  // tiles from x = -0.5 to 2.5, tops at y = 0
    Box("Wall", {5.5f, 0, 0}, {1, 2, 1});  // near face at x = 5
    // Rows that share a ray but differ in reach must give the same point: 5.5 ends inside the wall
    // and 5.01 barely enters it, yet both hit at x = 5. Rows starting at y = -0.5 begin inside a
    // tile, whose neighbour's face is half a tile away.
    struct Case {
        const char* name;
        Vec3 origin, direction;
        float reach;
        const char* hit;  // nullptr: nothing
        Vec3 point;
    } cases[] = {
        {"reach ends inside the wall", {0, 0.5f, 0}, {1, 0, 0}, 5.5f, "Wall", {5, 0.5f, 0}},
        {"reach ends just past the near face", {0, 0.5f, 0}, {1, 0, 0}, 5.01f, "Wall", {5, 0.5f, 0}},
        {"reach ends inside a tile below", {1, 2, 0}, {0, -1, 0}, 2.5f, "Tile1_0", {1, 0, 0}},
        {"from inside a tile to its neighbour", {0, -0.5f, 0}, {1, 0, 0}, 10, "Tile1_0", {0.5f, -0.5f, 0}},
        {"from inside a tile, ending inside its neighbour", {0, -0.5f, 0}, {1, 0, 0}, 1, "Tile1_0", {0.5f, -0.5f, 0}},
        {"from inside the last tile to the wall", {2, -0.5f, 0}, {1, 0, 0}, 10, "Wall", {5, -0.5f, 0}},
        {"from inside a tile with nothing beyond", {1, -0.5f, 0}, {0, -1, 0}, 10, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool hitSomething = Physics::Raycast(engine, c.origin, c.direction, hit, c.reach);
        EXPECT_EQ(hitSomething, c.hit != nullptr);
        // A wrong outcome has already failed above. Going on would read a hit that was not filled
        // in, or compare with a null name.
        if (!hitSomething || !c.hit) continue;
        EXPECT_EQ(hit.collider->gameObject()->name, c.hit);
        EXPECT_NEAR((hit.point - c.point).Length(), 0, 1e-3f);
        EXPECT_NEAR(hit.distance, (c.point - c.origin).Length(), 1e-3f);
    }
}

TEST_F(PhysicsWorldTest, OverlapBelowARestingBallFindsOnlyTheTileUnderIt) {
    Floor(3, 3);
    SceneObject* ball = Ball({1, 0.6f, 1});
    // The ball starts 0.1 above its resting height, and 60 steps give it 1.2 seconds to drop and
    // settle.
    Steps(60);
    Vec3 centre = PositionOf(ball);
    ASSERT_NEAR(centre.y, 0.5f, 0.02f) << "the ball rests on the tiles";
    // The query sits at the ball's lowest point, over the middle of a tile. Its radius of 0.05 is
    // far less than the half unit to the tile's edge, so the neighbours stay out of reach.
    std::vector<Collider*> found = Physics::OverlapSphere(engine, centre - Vec3{0, 0.5f, 0}, 0.05f);
    // The query also reaches 0.05 into the ball itself; apart from that only the tile beneath counts.
    std::erase_if(found, [ball](Collider* c) { return c->gameObject() == ball; });
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject()->name, "Tile1_1");
}

TEST_F(PhysicsWorldTest, OverlapListsEachColliderOnceInJoiningOrderTriggersIncluded) {
    Floor(2, 2);  // tiles join in the order 0_0, 0_1, 1_0, 1_1
    Box("Zone", {0.5f, 0, 0.5f}, {0.5f, 0.5f, 0.5f}, true);
    std::vector<Collider*> found;
    // Where four tiles meet, with the trigger over the corner.
    ASSERT_EQ(Physics::OverlapSphereNonAlloc(engine, {0.5f, 0, 0.5f}, 0.2f, found), 5);
    std::vector<std::string> names;
    for (Collider* c : found) names.push_back(c->gameObject()->name);
    // The names are compared as a list, so the order counts as well as the contents: tiles in the
    // order they were made, then the trigger that joined last.
    EXPECT_EQ(names, (std::vector<std::string>{"Tile0_0", "Tile0_1", "Tile1_0", "Tile1_1", "Zone"}));
    EXPECT_TRUE(Physics::OverlapSphere(engine, {0.5f, 3, 0.5f}, 0.2f).empty());
    EXPECT_TRUE(Physics::OverlapSphere(engine, {0.5f, 0, 0.5f}, -1).empty()) << "a negative radius finds nothing";
}

// Drives a ball like the paint maze does: velocity forced every step until its centre is within 1 of the
// ray's hit point.
class Roller : public Component {
public:
    Vec3 direction{1, 0, 0};
    Vec3 target{};
    bool travelling = false;

    void Launch() {
        RaycastHit hit;
        // The target lies on the wall's surface, not where the centre will rest. A ball of radius
        // 0.5 stops half a unit short of it, which is within the limit of 1 that ends the drive.
        if (Physics::Raycast(GetEngine(), transform()->GetPosition(), direction, hit, 100)) target = hit.point;
        travelling = true;
    }

protected:
    void FixedUpdate() override {
        // The speed is set before the arrival test, so the step that ends the drive still pushes
        // once. From then on the ball meets the wall on its own momentum, covering about 0.3 units
        // a step.
        if (travelling) GetComponent<Rigidbody>()->SetVelocity(direction * 15);
        if (travelling && (transform()->GetPosition() - target).Length() < 1) travelling = false;
    }
};

TEST_F(PhysicsWorldTest, BallDrivenAtAWallStopsThereAndBouncesOnlyWithBounciness) {
    struct Case {
        float bounciness;
        bool bouncesBack;
    } cases[] = {{0, false}, {1, true}};
    for (const Case& c : cases) {
        // The scene is emptied for each case so that the first wall and ball cannot get in the way
        // of the second.
        engine.Clear();
        for (int x = 0; x < 10; ++x) Box("Tile", {float(x), -0.5f, 0}, {1, 1, 1});
        SceneObject* wall = Box("Wall", {10, 0.5f, 0}, {1, 1, 3});
        // Wall and ball get the same bounciness because a contact uses the average of the two: 1
        // and 1 give 1, while 1 and 0 would give only 0.5.
        wall->AddComponent<PhysicsMaterial>()->bounciness = c.bounciness;
        SceneObject* ball = Ball({0, 0.5f, 0}, c.bounciness);
        Steps(10);
        auto* roller = ball->AddComponent<Roller>();
        Steps(1);  // Start before the first drive
        roller->Launch();
        ASSERT_NEAR(roller->target.x, 9.5f, 1e-3f);
        float furthest = 0;
        for (int i = 0; i < 100; ++i) {
            Steps(1);
            furthest = std::max(furthest, PositionOf(ball).x);
        }
        EXPECT_FALSE(roller->travelling);
        EXPECT_LT((Vec3{furthest, 0.5f, 0} - roller->target).Length(), 1.0f) << "never beyond the wall";
        // The wall's face is at 9.5 and the ball's radius is 0.5, so the centre should stop at 9;
        // the extra 0.05 allows for the solver letting shapes sink in slightly.
        EXPECT_LE(furthest, 9.0f + 0.05f) << "the wall stops the ball at its face";
        float settled = PositionOf(ball).x;
        if (c.bouncesBack) {
            EXPECT_LT(settled, furthest - 1) << "bounciness 1 throws it back";
        } else {
            EXPECT_LT((PositionOf(ball) - roller->target).Length(), 1.0f);
            EXPECT_GT(settled, furthest - 0.05f) << "no bounce back with bounciness 0";
            EXPECT_LT(std::abs(ball->GetComponent<Rigidbody>()->velocity().x), 0.05f);
        }
    }
}

TEST_F(PhysicsWorldTest, FallingBodyWritesItsTransformAndLandsOnTheFloor) {
    Floor(1, 1);
    SceneObject* ball = Ball({0, 3, 0});
    Steps(25);  // half a second: about 1.2 units of fall
    // The formula gives a fall of 1.23. Stepping the speed before the position falls slightly
    // further, 9.81 * 0.02 * 0.02 * 325 = 1.28 over 25 steps, which the tolerance covers.
    EXPECT_NEAR(PositionOf(ball).y, 3 - 0.5f * 9.81f * 0.25f, 0.1f);
    Steps(100);
    EXPECT_NEAR(PositionOf(ball).y, 0.5f, 0.02f);
}

TEST_F(PhysicsWorldTest, RigidbodySwitchesTakeEffectWhileInTheWorld) {
    SceneObject* ball = Ball({0, 5, 0});
    auto* body = ball->GetComponent<Rigidbody>();
    body->useGravity = false;
    Steps(10);
    EXPECT_FLOAT_EQ(PositionOf(ball).y, 5) << "no gravity: it hangs";
    body->isKinematic = true;
    // Only the transform is changed here; a kinematic body has to be carried to it by the next
    // step. The ball's top is then at 1 + 0.5 = 1.5.
    ball->transform()->localPosition = {4, 1, 0};
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(engine, {4, 5, 0}, {0, -1, 0}, hit, 10)) << "kinematic: follows its transform";
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);
    body->isKinematic = false;
    body->useGravity = true;
    // The velocity is given before the step that notices the kinematic switch and rebuilds the
    // body, so it has to survive that rebuild. Ten steps at speed 2 cover 0.4 units, from x = 4 to
    // about 4.4.
    body->SetVelocity({2, 0, 0});
    Steps(10);
    EXPECT_GT(PositionOf(ball).x, 4.3f) << "dynamic again, keeping the velocity it was given";
    EXPECT_LT(PositionOf(ball).y, 1);
}

TEST_F(PhysicsWorldTest, CollidersSizedAfterAddingAndScaledByTheirObject) {
    SceneObject* box = Box("Box", {0, 0, 0}, {2, 2, 2});
    box->transform()->localScale = {2, 1, 1};
    box->GetComponent<BoxCollider>()->center = {0, 1, 0};
    RaycastHit hit;
    // No step has run since the scale and centre were changed, so the query itself must pick them
    // up. The width is 2 * 2 = 4, which puts the near face at -2.
    ASSERT_TRUE(Physics::Raycast(engine, {-10, 1, 0}, {1, 0, 0}, hit, 100));
    EXPECT_NEAR(hit.point.x, -2, 1e-3f) << "size 2 times scale 2";
    ASSERT_TRUE(Physics::Raycast(engine, {0, 10, 0}, {0, -1, 0}, hit, 100));
    EXPECT_NEAR(hit.point.y, 2, 1e-3f) << "the centre lifts it by 1";
}

SceneObject* MakeBall(Engine& engine, SceneObject* parent) {
    SceneObject* o = engine.CreateObject("Copy", parent);
    o->AddComponent<SphereCollider>();
    // Without gravity a copy stays where it was placed, so a later change in its position can only
    // come from bad placement.
    o->AddComponent<Rigidbody>()->useGravity = false;
    return o;
}

TEST_F(PhysicsWorldTest, CopiesOfTemplatesJoinWhereTheyArePlacedAndLeaveWhenDestroyed) {
    Prefab prefab = [this](SceneObject* parent) { return MakeBall(engine, parent); };
    SceneObject* copy = engine.Instantiate(prefab, Vec3{3, 0, 0}, Quat::Identity());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(engine, {3, 5, 0}, {0, -1, 0}, hit, 10)) << "at its place before any step";
    EXPECT_EQ(hit.collider->gameObject(), copy);
    Steps(5);
    EXPECT_NEAR(PositionOf(copy).x, 3, 1e-4f) << "the body was not left at the origin";

    // The delay ends between the two checks: 20 steps reach 0.4 seconds, and the 10 after them
    // reach 0.6.
    engine.Destroy(copy, 0.5f);
    Steps(20);  // 0.4 s
    EXPECT_TRUE(Physics::Raycast(engine, {3, 5, 0}, {0, -1, 0}, hit, 10)) << "still there before the delay";
    Steps(10);
    EXPECT_FALSE(Physics::Raycast(engine, {3, 5, 0}, {0, -1, 0}, hit, 10)) << "no ghost after the delay";
    EXPECT_TRUE(Physics::OverlapSphere(engine, {3, 0, 0}, 1).empty());
}

// A new size, scale or part builds the body's Bullet object anew; the speed it gathered falling goes on.
TEST_F(PhysicsWorldTest, BodyKeepsItsVelocityAcrossARebuildOfItsShape) {
    struct Case {
        const char* name;
        std::function<void(SceneObject*)> change;
    };
    const Case cases[] = {
        {"radius", [](SceneObject* o) { o->GetComponent<SphereCollider>()->radius = 0.8f; }},
        {"object scale", [](SceneObject* o) { o->transform()->localScale = {2, 2, 2}; }},
        {"a second collider", [](SceneObject* o) { o->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f}; }},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each ball gets its own column 10 units from the last, so one enlarged by an earlier case
        // cannot touch it, and from a height of 100 nothing is met during the fall.
        SceneObject* ball = Ball({x += 10, 100, 0});
        auto* body = ball->GetComponent<Rigidbody>();
        body->SetVelocity({2, 0, 0});
        Steps(25);  // half a second of falling
        const Vec3 before = body->velocity();
        // Half a second of falling gives about -4.9. This makes sure there is a speed to lose
        // before the shape is changed.
        ASSERT_LT(before.y, -4);
        c.change(ball);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, before.x, 0.05f);
        // The step that rebuilds the shape also simulates, so one step of gravity, 9.81 * 0.02 =
        // 0.196, is added to the earlier speed.
        EXPECT_NEAR(body->velocity().y, before.y - 9.81f * 0.02f, 0.05f);
    }
}

TEST_F(PhysicsWorldTest, DisabledOrHiddenCollidersLeaveTheWorldAndComeBack) {
    SceneObject* box = Box("Box", {0, 0, 0}, {1, 1, 1});
    RaycastHit hit;
    // The ray runs from y = 5 down to y = -5 through the box. No step is run between the checks,
    // so leaving and rejoining must show in the very next query.
    auto hits = [&] { return Physics::Raycast(engine, {0, 5, 0}, {0, -1, 0}, hit, 10); };
    ASSERT_TRUE(hits());
    box->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(hits());
    box->GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(hits());
    box->SetActive(false);
    EXPECT_FALSE(hits());
    box->SetActive(true);
    EXPECT_TRUE(hits());
    engine.DestroyImmediate(box);
    EXPECT_FALSE(hits());
}

}  // namespace
