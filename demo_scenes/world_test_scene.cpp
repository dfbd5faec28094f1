/*
 * Builds a 3D scene entirely in code and gives it two behaviours. Solid makes the drawn shapes,
 * and BuildWorldTestScene adds colliders and bodies where physics is needed. RollingBall picks a
 * target wall in Update, drives the body there in FixedUpdate and recolours tiles through a list
 * the builder hands over. LandingZone waits for the crate to enter its trigger, then lights the
 * bar and plays two effects. Build order matters: the tiles must exist before walls can hide them,
 * and both behaviours receive pointers to parts made earlier.
 */
#include "demo_scenes/world_test_scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/effects/particle_system.h"
#include "platform/effects/screen_particles.h"
#include "platform/core/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_material.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/contact_shadow.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/core/animator.h"
#include "platform/ui/ui_builder.h"

using namespace platform;
using namespace platform::ui;
using world_test_scene::columns;
using world_test_scene::rows;

namespace {

const Color kBase = Color::FromHex(0x30356B);
const Color kTile = Color::FromHex(0xECEEF9);
const Color kPaint = Color::FromHex(0xFF8FB0);
const Color kWall = Color::FromHex(0x4FC3F7);
const Color kBlock = Color::FromHex(0x7C6FE0);
const Color kBall = Color::FromHex(0xFF5C8A);
const Color kCrate = Color::FromHex(0xFFD54F);
const Color kBar = Color::FromHex(0x8C93C8);
const Color kBarLit = Color::FromHex(0x43D17A);

// Makes a drawn shape without a collider; callers add one where it is needed. Plain boxes get
// their size from the scale, while rounded boxes are built to size and keep scale 1, so their
// corners are not stretched.
SceneObject* Solid(Engine& engine, const std::string& name, std::shared_ptr<const Mesh> mesh, Vec3 at, Vec3 size, Color color,
                   SceneObject* parent = nullptr) {
    SceneObject* o = engine.CreateObject(name, parent);
    o->transform()->localPosition = at;
    o->transform()->localScale = size;
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->material().color = color;
    return o;
}

// Rolls to the next wall along an arrow key's direction, paints the tiles it rolls over and raises
// dust while it moves; space makes it hop (a clip on its body, so the physics ball stays put).
class RollingBall : public Component {
public:
    float speed = 12;
    Rigidbody* body = nullptr;
    ParticleSystem* dust = nullptr;
    Animator* hop = nullptr;
    // Must hold rows * columns entries, because Paint checks the cell but not the list's size.
    std::vector<MeshRenderer*> tiles;  // row by row

protected:
    void Update() override {
        // Handled before the travelling test, so the hop can be switched during a roll.
        if (hop && GetEngine().input.GetKeyDown(KeyCode::Space)) hop->SetBool("isJumping", !hop->GetBool("isJumping"));
        // Arrow keys are ignored until the current roll ends.
        if (travelling) return;
        Vec3 direction;
        if (GetEngine().input.GetKeyDown(KeyCode::Left)) direction = {-1, 0, 0};
        else if (GetEngine().input.GetKeyDown(KeyCode::Right)) direction = {1, 0, 0};
        else if (GetEngine().input.GetKeyDown(KeyCode::Up)) direction = {0, 0, 1};
        else if (GetEngine().input.GetKeyDown(KeyCode::Down)) direction = {0, 0, -1};
        else return;
        RaycastHit hit;
        if (!Physics::Raycast(GetEngine(), transform()->GetPosition(), direction, hit, 100)) return;
        // A ball at rest has its centre half a unit from the wall's face, while one free cell
        // ahead makes the distance 1.5, so 1 separates the two cases.
        if ((hit.point - transform()->GetPosition()).Length() < 1) return;  // against the wall already
        // This point lies on the wall's face, which the ball's centre cannot reach; FixedUpdate
        // therefore accepts a distance below 1.
        target = hit.point;
        heading = direction;
        travelling = true;
        if (dust) dust->Play();
    }

    void FixedUpdate() override {
        Vec3 at = transform()->GetPosition();
        // Painting does not depend on travelling, so the starting tile is painted, and so is the
        // last one, which the ball reaches after travelling has ended.
        Paint(at);
        if (!travelling) return;
        // Set again on each physics step to hold the speed constant.
        if (body) body->SetVelocity(heading * speed);
        // The roll counts as over slightly before contact. The velocity is not cleared, so the
        // ball carries on to the wall: rolling right from column 1, the face is at x = 6.5 and the
        // centre comes to rest near 6.
        if ((at - target).Length() < 1) {
            travelling = false;
            if (dust) dust->Stop();
        }
    }

private:
    void Paint(Vec3 at) {
        // Tiles are centred on whole coordinates, so rounding finds the cell: x = 2.6 belongs to
        // column 3.
        int column = static_cast<int>(std::lround(at.x)), row = static_cast<int>(std::lround(at.z));
        if (column < 0 || column >= columns || row < 0 || row >= rows) return;
        // Row 1, column 1 is entry 1 * 7 + 1 = 8.
        if (MeshRenderer* tile = tiles[static_cast<size_t>(row * columns + column)]) tile->material().color = kPaint;
    }

    bool travelling = false;
    Vec3 heading;
    Vec3 target;
};

// The volume above the bar: the first crate through it lights the bar and sets off the celebrations.
class LandingZone : public Component {
public:
    MeshRenderer* bar = nullptr;
    ParticleSystem* sparkle = nullptr;
    ScreenParticles* confetti = nullptr;
    int entries = 0;

protected:
    void OnTriggerEnter(SceneObject* other) override {
        // Other bodies passing through are ignored; the tag must match the one the builder gives
        // the crate.
        if (!other || other->tag != "Crate") return;
        ++entries;
        if (bar) bar->material().color = kBarLit;
        if (sparkle) sparkle->Play();
        if (confetti) confetti->Play();
    }
};

}  // namespace

void BuildWorldTestScene(Engine& engine) {
    SceneObject* cameraObject = engine.CreateObject("Main Camera");
    // From above and in front, about 60 degrees down, framing the walled floor and the bar beyond it.
    cameraObject->transform()->localPosition = {3, 16.5f, -3.6f};
    cameraObject->transform()->localRotation = Quat::Euler(62, 0, 0);
    cameraObject->AddComponent<Camera>()->fieldOfView = 52;

    SceneObject* lightObject = engine.CreateObject("Directional Light");
    lightObject->transform()->localRotation = Quat::Euler(52, -28, 0);
    lightObject->AddComponent<Light>();

    // The floor: a dark slab with a tile on it per cell; one collider, level with the tiles' tops,
    // carries the ball.
    Solid(engine, "Floor", Mesh::Box(), {3, -0.3f, 4}, {columns + 2.0f, 0.4f, rows + 2.0f}, kBase);
    SceneObject* ground = engine.CreateObject("Ground");
    // The centre -0.5 and height 1 put the top at y = 0, the same as the tiles' tops at -0.05 +
    // 0.05. Columns 0 to 6 and rows 0 to 8 have their middle at (3, 4), and the extra 2 in each
    // size reaches under the ring of walls.
    ground->transform()->localPosition = {3, -0.5f, 4};
    ground->AddComponent<BoxCollider>()->size = {columns + 2.0f, 1, rows + 2.0f};
    std::vector<MeshRenderer*> tiles;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // At 0.94 wide in a cell of 1, each tile leaves a narrow gap through which the dark
            // slab shows.
            SceneObject* tile = Solid(engine, "Tile" + std::to_string(row * columns + column), Mesh::Box(),
                                      {static_cast<float>(column), -0.05f, static_cast<float>(row)}, {0.94f, 0.1f, 0.94f}, kTile);
            tile->tag = "GroundPiece";
            // Appended row by row, which is the order Paint's index relies on.
            tiles.push_back(tile->GetComponent<MeshRenderer>());
        }
    }
    auto wall = [&](int column, int row, Color color) {
        SceneObject* w = Solid(engine, "Wall", Mesh::Box(), {static_cast<float>(column), 0.5f, static_cast<float>(row)}, {1, 1, 1}, color);
        w->AddComponent<BoxCollider>();
        // A block inside the floor hides the tile beneath it. The tile keeps its place in the
        // list, so the indices of the others do not shift; the outer walls have no tile to hide.
        if (column >= 0 && column < columns && row >= 0 && row < rows) tiles[static_cast<size_t>(row * columns + column)]->gameObject()->SetActive(false);
    };
    // Runs from -1 to columns inclusive so these two sides take the corners; the loop after it
    // covers just the rows between and places no corner twice.
    for (int column = -1; column <= columns; ++column) {
        wall(column, -1, kWall);
        wall(column, rows, kWall);
    }
    for (int row = 0; row < rows; ++row) {
        wall(-1, row, kWall);
        wall(columns, row, kWall);
    }
    // Blocks inside the floor give the ball more places to stop: rolling right along row 3 from
    // column 0, it halts at column 1.
    wall(2, 3, kBlock);
    wall(4, 6, kBlock);
    wall(5, 2, kBlock);

    // The ball: the physics body on the root, the drawn sphere (which hops) on a child.
    SceneObject* ball = engine.CreateObject("Ball");
    ball->tag = "Player";
    ball->transform()->localPosition = {1, 0.5f, 1};
    ball->AddComponent<SphereCollider>();
    auto* body = ball->AddComponent<Rigidbody>();
    // The body slides without turning, which keeps the dust below the ball and the drawn sphere
    // upright for its hop.
    body->freezeRotation = true;
    auto* ballMaterial = ball->AddComponent<PhysicsMaterial>();
    // Without friction or bounce the ball keeps its speed along the floor and stays at the wall it
    // hits.
    ballMaterial->friction = 0;
    ballMaterial->bounciness = 0;
    SceneObject* ballBody = Solid(engine, "BallBody", Mesh::Sphere(2), {}, {1, 1, 1}, kBall, ball);
    auto* shadow = ballBody->AddComponent<ContactShadow>();
    shadow->radius = 0.85f;
    shadow->opacity = 0.45f;
    // Looks straight down up to 20 units and gives the height of the surface found, or nothing
    // when the ray misses. It holds a reference to the engine, which must outlive the probe.
    shadow->surfaceProbe = [&engine](Vec3 from) -> std::optional<float> {
        RaycastHit hit;
        if (Physics::Raycast(engine, from, {0, -1, 0}, hit, 20)) return hit.point.y;
        return std::nullopt;
    };
    auto* hop = ballBody->AddComponent<Animator>();
    // The flag's name must match the one RollingBall switches.
    hop->AddBoolClip("isJumping", TransformClip::Jump());

    // Attached to the ball's root and not to the hopping body, so the dust stays near the floor
    // during a hop.
    SceneObject* dustObject = engine.CreateObject("Dust", ball);
    dustObject->transform()->localPosition = {0, -0.4f, 0};
    auto* dust = dustObject->AddComponent<ParticleSystem>();
    // Stays off until RollingBall starts it at the beginning of a roll.
    dust->playOnAwake = false;
    dust->rateOverTime = 45;
    dust->startLifetime = {0.45f, 0.8f};
    dust->startSpeed = {0.3f, 0.9f};
    dust->startSize = {0.22f, 0.4f};
    dust->startColorMin = Color::FromHex(0xFFFFFF, 0.75f);
    dust->startColorMax = Color::FromHex(0xD9DCF2, 0.6f);
    // The upward pull lets the dust drift up from the floor.
    dust->gravity = {0, 0.6f, 0};
    dust->spreadAngle = 70;
    dust->shapeRadius = 0.2f;
    dust->drag = 1.5f;

    auto* roller = ball->AddComponent<RollingBall>();
    roller->body = body;
    roller->dust = dust;
    roller->hop = hop;
    roller->tiles = tiles;

    // Beyond the back wall: a bar, the volume above it, and a crate that falls through onto it.
    SceneObject* bar = Solid(engine, "Bar", Mesh::RoundedBox({3, 0.3f, 1}, 0.12f, 2), {4.5f, 1.4f, 10.9f}, {1, 1, 1}, kBar);
    // The mesh is already 3 by 0.3 by 1 at scale 1, so the collider needs the same size. Its top
    // is at 1.4 + 0.15 = 1.55.
    bar->AddComponent<BoxCollider>()->size = {3, 0.3f, 1};
    SceneObject* zone = engine.CreateObject("LandingZone");
    zone->transform()->localPosition = {4.5f, 2.1f, 10.9f};
    auto* zoneCollider = zone->AddComponent<BoxCollider>();
    // Spans y from 1.65 to 2.55, just clear of the bar's top, so a crate coming down on the bar
    // has to enter it.
    zoneCollider->size = {2.6f, 0.9f, 0.9f};
    // As a trigger it reports the crate without holding it up.
    zoneCollider->isTrigger = true;

    SceneObject* crate = Solid(engine, "Crate", Mesh::RoundedBox({0.8f, 0.8f, 0.8f}, 0.1f, 2), {4.3f, 7.5f, 10.9f}, {1, 1, 1}, kCrate);
    crate->tag = "Crate";
    crate->transform()->localRotation = Quat::Euler(12, 30, 8);
    crate->AddComponent<BoxCollider>()->size = {0.8f, 0.8f, 0.8f};
    crate->AddComponent<Rigidbody>();
    crate->AddComponent<ContactShadow>()->radius = 0.6f;
    // The shadow is placed at the height of the bar's top, where the crate comes to rest.
    crate->GetComponent<ContactShadow>()->groundHeight = 1.55f;

    SceneObject* sparkleObject = engine.CreateObject("Sparkle", zone);
    auto* sparkle = sparkleObject->AddComponent<ParticleSystem>();
    sparkle->playOnAwake = false;
    // With no looping and a zero rate, each Play gives one burst of 40 particles.
    sparkle->looping = false;
    sparkle->burstCount = 40;
    sparkle->rateOverTime = 0;
    sparkle->duration = 0.5f;
    sparkle->startLifetime = {0.6f, 1.1f};
    sparkle->startSpeed = {2.5f, 5};
    sparkle->startSize = {0.12f, 0.22f};
    sparkle->palette = {kCrate, kBall, kWall, kBarLit};
    sparkle->gravity = {0, -7, 0};
    sparkle->spreadAngle = 55;
    sparkle->look = WorldLook::RoundDisc;
    sparkle->shrinkOverLifetime = true;

    // The interface over the world: a title, a hint, and the confetti.
    Canvas* canvas = CreateCanvas(engine, "Canvas", 0);
    SceneObject* root = canvas->gameObject();
    CreateText("txtTitle", root, "3D test scene", 72, palette::lightText, 0, 840, 960, 110, true);
    // The floor can reach under the hint on a tall window: a dark pill keeps it readable there.
    Image* pill = CreateImage("imgHintPill", root, Sprite{SpriteShape::RoundedRect}, palette::backgroundTop.WithAlpha(0.85f),
                              0, -880, 960, 96);
    // Half the pill's height of 96, which makes its ends fully round.
    pill->cornerRadius = 48;
    pill->raycastTarget = false;
    CreateText("txtHint", pill->gameObject(), "Arrow keys roll the ball, space makes it hop", 40,
               palette::lightText.WithAlpha(0.85f), 0, 0, 940, 80);
    SceneObject* confettiObject = CreateUIObject("Confetti", root);
    Place(confettiObject, 0, 500, 10, 10);
    auto* confetti = confettiObject->AddComponent<ScreenParticles>();
    confetti->playOnAwake = false;
    // A single burst again, set off by the landing.
    confetti->looping = false;
    confetti->burstCount = 120;
    confetti->rateOverTime = 0;
    confetti->spreadAngle = 50;
    confetti->palette = {palette::primary, palette::secondary, palette::accent, palette::success, Color::FromHex(0xB388FF)};

    // Added last because it needs the bar, the sparkle and the confetti to exist.
    auto* landing = zone->AddComponent<LandingZone>();
    landing->bar = bar->GetComponent<MeshRenderer>();
    landing->sparkle = sparkle;
    landing->confetti = confetti;
}
