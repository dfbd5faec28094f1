#include "falling_ball/world_templates.h"

#include <map>
#include <optional>

#include "falling_ball/player_controller.h"
#include "platform/effects/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/contact_shadow.h"
#include "platform/render/mesh_renderer.h"

using namespace platform;

namespace Plummet::world {

namespace {

const Color kBallColor = Color::FromHex(0xFFD54F);
const Color kSpikeColor = Color::FromHex(0xFF3B3B);
const Color kSpikeBase = Color::FromHex(0x8E1C2B);
const Color kHeartColor = Color::FromHex(0xFF5C8A);
const Color kBarColors[] = {Color::FromHex(0x4FC3F7), Color::FromHex(0x43D17A), Color::FromHex(0x9D8CFF)};

MeshRenderer* AddMesh(SceneObject* object, std::shared_ptr<const Mesh> mesh, Color color, bool smooth = true) {
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->material().color = color;
    renderer->material().smooth = smooth;
    return renderer;
}

SceneObject* Piece(Engine& engine, const std::string& name, SceneObject* parent, Vec3 position, Vec3 scale = Vec3::One()) {
    SceneObject* object = engine.CreateObject(name, parent);
    object->transform()->localPosition = position;
    object->transform()->localScale = scale;
    return object;
}

// The rounded slab of a bar of that width, one mesh per width for every bar made, as the other
// meshes are shared: a mesh of its own for each bar would grow the heap with every bar that comes.
std::shared_ptr<const Mesh> SlabMesh(float width) {
    static std::map<float, std::shared_ptr<const Mesh>> meshes;
    std::shared_ptr<const Mesh>& mesh = meshes[width];
    if (!mesh) mesh = Mesh::RoundedBox({width, barHeight, barDepth}, 0.13f);
    return mesh;
}

Quat AboutZ(float degrees) { return Quat::AxisAngle({0, 0, 1}, degrees); }

// A heart shape from two balls and a square turned on its corner, facing the view.
void HeartShape(Engine& engine, SceneObject* parent, float size, Color color) {
    const float lobe = size * 0.56f;
    AddMesh(Piece(engine, "LobeLeft", parent, {-size * 0.2f, size * 0.12f, 0}, Vec3{lobe, lobe, lobe}), Mesh::Sphere(2), color);
    AddMesh(Piece(engine, "LobeRight", parent, {size * 0.2f, size * 0.12f, 0}, Vec3{lobe, lobe, lobe}), Mesh::Sphere(2), color);
    SceneObject* point = Piece(engine, "Point", parent, {0, -size * 0.08f, 0}, Vec3{size * 0.56f, size * 0.56f, lobe * 0.9f});
    point->transform()->localRotation = AboutZ(45);
    AddMesh(point, Mesh::Box(), color, false);
}

// A row of red spikes over a dark red stretch of the bar with nothing solid beneath: a ball that rolls
// or drops onto it sinks among the spikes into the hazard volume. The volume's top stays below the
// bar's top face, so the destroyer above the view meets the bar's solid part first and takes the whole
// bar at once (it sees volumes too, and each thing it takes brings a new bar).
void SpikeSection(Engine& engine, SceneObject* bar, float centreX, float width) {
    SceneObject* spikes = Piece(engine, "Spikes", bar, {centreX, 0, 0});
    spikes->tag = "Dead";
    constexpr float tips = barHeight / 2 + 0.26f;
    auto* volume = spikes->AddComponent<BoxCollider>();
    volume->isTrigger = true;
    constexpr float top = barHeight / 2 - 0.12f, bottom = -barHeight / 2 - 0.3f;
    volume->size = Vec3{width - 0.06f, top - bottom, barDepth};
    volume->center = Vec3{0, (top + bottom) / 2, 0};
    AddMesh(Piece(engine, "SpikeBase", spikes, {}), SlabMesh(width), kSpikeBase);
    const int count = 4;
    const float step = width / count;
    const float side = step * 0.8f;  // a square on its corner: half its diagonal stands above the bar
    for (int i = 0; i < count; ++i) {
        const float x = -width / 2 + step * (static_cast<float>(i) + 0.5f);
        SceneObject* spike = Piece(engine, "Spike" + std::to_string(i), spikes, {x, tips - side * 0.7071f, 0},
                                   Vec3{side, side, barDepth * 0.55f});
        spike->transform()->localRotation = AboutZ(45);
        AddMesh(spike, Mesh::Box(), kSpikeColor, false);
    }
}

// The drawn slab of a bar from x0 to x1 (the bar's own space).
void SlabLook(Engine& engine, SceneObject* bar, float x0, float x1, Color color) {
    AddMesh(Piece(engine, "Slab", bar, {(x0 + x1) / 2, 0, 0}), SlabMesh(x1 - x0), color);
}

// The bar's one solid box, from x0 to x1 of the bar's own space, on a kinematic body: bars never move.
void SolidBar(SceneObject* bar, float x0, float x1) {
    auto* solid = bar->AddComponent<BoxCollider>();
    solid->size = Vec3{x1 - x0, barHeight, barDepth};
    solid->center = Vec3{(x0 + x1) / 2, 0, 0};
    auto* body = bar->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
}

}  // namespace

Prefab BallTemplate(Engine& engine) {
    return [&engine](SceneObject* parent) {
        SceneObject* ball = engine.CreateObject("Player", parent);
        ball->tag = "Player";
        auto* player = ball->AddComponent<PlayerController>();
        player->lifeEffect = LifeSparkle(engine);
        auto* body = ball->GetComponent<CharacterController>();
        body->radius = ballRadius;
        body->height = 2 * ballRadius;
        body->stepOffset = 0.05f;
        const float d = 2 * ballRadius;
        AddMesh(Piece(engine, "Body", ball, {}, Vec3{d, d, d}), Mesh::Sphere(3), kBallColor);
        // A soft highlight toward the light makes the ball read as glossy.
        AddMesh(Piece(engine, "Shine", ball, {-0.1f, 0.11f, -0.2f}, Vec3{0.16f, 0.12f, 0.05f}), Mesh::Sphere(1),
                Color(1, 1, 1, 0.75f));
        auto* shadow = ball->AddComponent<ContactShadow>();
        shadow->radius = ballRadius * 1.1f;
        shadow->opacity = 0.4f;
        shadow->surfaceProbe = [&engine](Vec3 from) -> std::optional<float> {
            RaycastHit hit;
            if (Physics::Raycast(engine, from, Vec3{0, -1, 0}, hit, 3.0f)) return hit.point.y;
            return std::nullopt;
        };
        return ball;
    };
}

Prefab BarTemplate(Engine& engine, BarKind kind, Color color) {
    return [&engine, kind, color](SceneObject* parent) {
        SceneObject* bar = engine.CreateObject("Bar", parent);
        const float half = barWidth / 2;
        const float spikeWidth = 0.9f;
        switch (kind) {
            case BarKind::Plain:
                SolidBar(bar, -half, half);
                SlabLook(engine, bar, -half, half, color);
                break;
            case BarKind::SpikesLeft:
                SolidBar(bar, -half + spikeWidth, half);
                SlabLook(engine, bar, -half + spikeWidth, half, color);
                SpikeSection(engine, bar, -half + spikeWidth / 2, spikeWidth);
                break;
            case BarKind::SpikesRight:
                SolidBar(bar, -half, half - spikeWidth);
                SlabLook(engine, bar, -half, half - spikeWidth, color);
                SpikeSection(engine, bar, half - spikeWidth / 2, spikeWidth);
                break;
            case BarKind::Heart: {
                SolidBar(bar, -half, half);
                SlabLook(engine, bar, -half, half, color);
                SceneObject* heart = Piece(engine, "Heart", bar, {0, barHeight / 2 + 0.5f, 0});
                heart->tag = "life";
                auto* pickUp = heart->AddComponent<SphereCollider>();
                pickUp->isTrigger = true;
                pickUp->radius = 0.32f;
                HeartShape(engine, heart, 0.5f, kHeartColor);
                break;
            }
        }
        return bar;
    };
}

std::vector<Prefab> SpawnerBars(Engine& engine) {
    std::vector<Prefab> bars;
    for (int i = 0; i < 8; ++i) bars.push_back(BarTemplate(engine, BarKind::Plain, kBarColors[i % 3]));
    for (int i = 0; i < 3; ++i)
        bars.push_back(BarTemplate(engine, i % 2 ? BarKind::SpikesRight : BarKind::SpikesLeft, kBarColors[(i + 1) % 3]));
    bars.push_back(BarTemplate(engine, BarKind::Heart, kBarColors[0]));
    return bars;
}

namespace {

ParticleSystem* Effect(Engine& engine, const std::string& name, SceneObject* parent, SceneObject*& object) {
    object = engine.CreateObject(name, parent);
    return object->AddComponent<ParticleSystem>();
}

}  // namespace

Prefab DeathBurst(Engine& engine) {
    return [&engine](SceneObject* parent) {
        SceneObject* object = nullptr;
        ParticleSystem* burst = Effect(engine, "DeathBurst", parent, object);
        burst->looping = false;
        burst->duration = 0.2f;
        burst->burstCount = 42;
        burst->rateOverTime = 0;
        burst->startLifetime = {0.45f, 0.9f};
        burst->startSpeed = {2.0f, 5.5f};
        burst->startSize = {0.1f, 0.24f};
        burst->palette = {kBallColor, Color::FromHex(0xFF8A3D), kSpikeColor, Color(1, 1, 1, 1)};
        burst->gravity = Vec3{0, -7, 0};
        burst->drag = 1.6f;
        burst->spreadAngle = 180;
        burst->shapeRadius = ballRadius * 0.6f;
        burst->shrinkOverLifetime = true;
        burst->look = WorldLook::RoundDisc;
        return object;
    };
}

Prefab LifeSparkle(Engine& engine) {
    return [&engine](SceneObject* parent) {
        SceneObject* object = nullptr;
        ParticleSystem* sparkle = Effect(engine, "LifeSparkle", parent, object);
        sparkle->looping = false;
        sparkle->duration = 0.6f;
        sparkle->burstCount = 16;
        sparkle->rateOverTime = 24;
        sparkle->startLifetime = {0.35f, 0.7f};
        sparkle->startSpeed = {0.6f, 1.8f};
        sparkle->startSize = {0.08f, 0.18f};
        sparkle->palette = {kHeartColor, Color::FromHex(0xFFD54F), Color(1, 1, 1, 1)};
        sparkle->gravity = Vec3{0, 1.5f, 0};
        sparkle->spreadAngle = 180;
        sparkle->shapeRadius = 0.3f;
        sparkle->look = WorldLook::SoftDisc;
        return object;
    };
}

}  // namespace Plummet::world
