#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/physics_fixture.h"

using namespace platform;

namespace {

// Writes "owner enter other-tag" lines for every report it gets.
class Listener : public Component {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void(Listener&, SceneObject*)> onEnter;

protected:
    void OnTriggerEnter(SceneObject* other) override {
        log->push_back(gameObject()->name + " enter " + other->tag);
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerExit(SceneObject* other) override { log->push_back(gameObject()->name + " exit " + other->tag); }
};

class TriggerTest : public PhysicsFixture {
protected:
    std::vector<std::string> log;

    Listener* Listen(SceneObject* o, const std::string& tag) {
        o->tag = tag;
        auto* l = o->AddComponent<Listener>();
        l->log = &log;
        return l;
    }

    // A ball without gravity moved by hand (its transform is taken before each step).
    SceneObject* Mover(Vec3 position) {
        SceneObject* ball = Ball(position);
        ball->GetComponent<Rigidbody>()->useGravity = false;
        return ball;
    }
};

using Log = std::vector<std::string>;

TEST_F(TriggerTest, OneEnterPerEntryToBothSidesWithTheOtherTag) {
    Listen(Box("Zone", {0, 0, 0}, {2, 2, 2}, true), "Dead");
    SceneObject* ball = Mover({-5, 0, 0});
    Listen(ball, "Player");
    Steps(3);
    EXPECT_TRUE(log.empty());
    ball->transform()->localPosition = {0, 0, 0};
    Steps(5);
    EXPECT_EQ(log, (Log{"Zone enter Player", "Ball enter Dead"})) << "once while it stays inside";
    log.clear();
    ball->transform()->localPosition = {5, 0, 0};
    Steps(2);
    EXPECT_EQ(log, (Log{"Zone exit Player", "Ball exit Dead"}));
    log.clear();
    ball->transform()->localPosition = {0.5f, 0, 0};
    Steps(2);
    EXPECT_EQ(log, (Log{"Zone enter Player", "Ball enter Dead"})) << "a second entry is a second enter";
}

TEST_F(TriggerTest, ATriggerAndAWallAtRestStayInTouchUntilEitherMoves) {
    // Pairs of colliders without bodies that have not moved skip the narrow phase: their contact must
    // last, and moving either side must be seen.
    SceneObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    Listen(zone, "Untagged");
    SceneObject* wall = Box("Wall", {1.5f, 0, 0}, {2, 2, 2});
    wall->tag = "Wall";
    Steps(2);
    EXPECT_EQ(log, (Log{"Zone enter Wall"}));
    log.clear();
    Steps(10);
    EXPECT_TRUE(log.empty()) << "still touching while both rest";
    // 3 cm apart: the broadphase boxes, grown by the contact threshold, still overlap; the shapes do not.
    wall->transform()->localPosition = {2.03f, 0, 0};
    Steps(2);
    EXPECT_EQ(log, (Log{"Zone exit Wall"}));
    log.clear();
    zone->transform()->localPosition = {0.6f, 0, 0};
    Steps(2);
    EXPECT_EQ(log, (Log{"Zone enter Wall"}));
}

TEST_F(TriggerTest, VolumeMovedByItsTransformCatchesBarsAndPickups) {
    // A destroyer volume carried down past a bar with a pick-up on it; neither has a body.
    SceneObject* carrier = engine.CreateObject("Camera");
    carrier->transform()->localPosition = {0, 6, 0};
    SceneObject* volume = Box("Destroyer", {0, 0, 0}, {10, 0.5f, 2}, true);
    volume->SetParent(carrier, false);
    Listen(volume, "Untagged");
    Box("Bar", {0, 0, 0}, {3, 0.4f, 1})->tag = "Bar";
    Box("Pickup", {1, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, true)->tag = "life";
    Steps(2);
    EXPECT_TRUE(log.empty());
    for (int i = 0; i < 40; ++i) {
        carrier->transform()->localPosition.y -= 0.2f;
        Steps(1);
    }
    EXPECT_EQ(log, (Log{"Destroyer enter life", "Destroyer enter Bar", "Destroyer exit life", "Destroyer exit Bar"}));
}

TEST_F(TriggerTest, CharacterEnteringAVolumeTellsBoth) {
    Listen(Box("Life", {0, 0, 0}, {1, 1, 1}, true), "life");
    SceneObject* player = engine.CreateObject("Player");
    player->transform()->localPosition = {-3, 0, 0};
    auto* controller = player->AddComponent<CharacterController>();
    Listen(player, "Player");
    for (int i = 0; i < 30 && log.empty(); ++i) {
        controller->Move({0.2f, 0, 0});
        Steps(1);
    }
    EXPECT_EQ(log, (Log{"Life enter Player", "Player enter life"}));
    EXPECT_LT(PositionOf(player).x, -0.5f + 0.2f + 1e-3f) << "reported at the first step it overlaps";
}

TEST_F(TriggerTest, DestroyingInsideItsOwnCallbackIsSafe) {
    for (bool immediate : {false, true}) {
        log.clear();
        engine.Clear();
        Listen(Box("Zone", {0, 0, 0}, {2, 2, 2}, true), "Dead");
        SceneObject* ball = Mover({0, 5, 0});
        Listener* self = Listen(ball, "Player");
        self->onEnter = [immediate](Listener& l, SceneObject*) {
            if (immediate) l.GetEngine().DestroyImmediate(l.gameObject());
            else l.GetEngine().Destroy(l.gameObject());
        };
        // The ball hears first here: it enters the zone's trigger from the ball's side of the pair too.
        ball->transform()->localPosition = {0, 0, 0};
        Steps(3);
        EXPECT_EQ(log, (Log{"Zone enter Player", "Ball enter Dead"})) << (immediate ? "immediate" : "deferred");
        EXPECT_EQ(engine.Find("Ball"), nullptr);
        EXPECT_TRUE(Physics::OverlapSphere(engine, {0, 0, 0}, 0.1f).size() == 1) << "only the zone is left";
    }
}

TEST_F(TriggerTest, NothingIsReportedForAnObjectDestroyedEarlierInTheStep) {
    // Two volumes overlap where the ball arrives; the first to hear of it destroys it.
    // Two volumes, apart from each other, both reached by the ball where it arrives.
    Listener* first = Listen(Box("Zone", {-0.05f, 0, 0}, {1.9f, 2, 2}, true), "Dead");
    Listen(Box("Pickup", {2.1f, 0, 0}, {2, 2, 2}, true), "life");
    first->onEnter = [](Listener& l, SceneObject* other) { l.GetEngine().Destroy(other); };
    SceneObject* ball = Mover({0, 5, 0});
    Listen(ball, "Player");
    ball->transform()->localPosition = {1, 0, 0};
    Steps(3);
    EXPECT_EQ(log, (Log{"Zone enter Player"})) << "the ball is due to go: neither it nor the pickup hears more";

    // Destroyed in FixedUpdate, just before the step that would bring it in.
    log.clear();
    first->onEnter = nullptr;
    SceneObject* second = Mover({0, 5, 0});
    second->name = "Second";
    Listen(second, "Player");
    Steps(1);
    struct Doomed : Component {
        void FixedUpdate() override {
            transform()->localPosition = {0, 0, 0};
            GetEngine().Destroy(gameObject());
        }
    };
    second->AddComponent<Doomed>();
    Steps(3);
    EXPECT_TRUE(log.empty());
}

// The pair keeps the trigger's collider: once that component alone is gone, its pairs must go with it,
// whichever way it left, and nothing is told (the other's exit would name a trigger that is no more).
TEST_F(TriggerTest, ATriggerColliderDestroyedAloneEndsItsPairsQuietly) {
    for (bool destroy : {true, false}) {
        log.clear();
        engine.Clear();
        SceneObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
        Listen(zone, "Dead");
        SceneObject* ball = Mover({0, 0, 0});
        Listen(ball, "Player");
        Steps(2);
        ASSERT_EQ(log, (Log{"Zone enter Player", "Ball enter Dead"}));
        log.clear();
        auto* collider = zone->GetComponent<BoxCollider>();
        if (destroy) engine.Destroy(collider);
        else collider->SetEnabled(false);
        Steps(3);
        EXPECT_TRUE(log.empty()) << (destroy ? "destroyed" : "disabled");
        ball->transform()->localPosition = {5, 0, 0};
        Steps(2);
        EXPECT_TRUE(log.empty()) << (destroy ? "destroyed" : "disabled");
    }
}

}  // namespace
