#include "paint_maze/ball_prefab.h"

#include "paint_maze/ball.h"
#include "paint_maze/ball_shade.h"
#include "paint_maze/jump_anim.h"
#include "paint_maze/maze_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_material.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/contact_shadow.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/core/animator.h"

using namespace platform;

namespace PM {

SceneObject* BuildBall(Engine& engine, const MazeLook& look, Vec3 position, SceneObject* parent) {
    SceneObject* ball = engine.CreateObject("Ball", parent);
    ball->transform()->SetPosition(position);
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* surface = ball->AddComponent<PhysicsMaterial>();
    surface->friction = 0;
    surface->bounciness = 0;
    auto* body = ball->AddComponent<Rigidbody>();
    body->freezeRotation = true;  // it slides: a rolling body would turn its speed into spin
    auto* shadow = ball->AddComponent<ContactShadow>();
    shadow->radius = 0.46f;
    shadow->opacity = 0.4f;
    shadow->groundHeight = 0;

    SceneObject* visual = engine.CreateObject("BallBody", ball);
    auto* renderer = visual->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Sphere(3);
    // The ball wears a lighter shade of its paint and a glossy spot, so it stands out on its own trail.
    auto bodyShade = std::make_shared<Material>();
    renderer->SetSharedMaterial(bodyShade);
    SceneObject* shine = engine.CreateObject("BallShine", visual);
    shine->transform()->localPosition = Vec3{-0.13f, 0.3f, -0.24f};
    shine->transform()->localScale = Vec3{0.2f, 0.2f, 0.2f};
    auto* spot = shine->AddComponent<MeshRenderer>();
    spot->mesh = Mesh::Sphere(2);
    spot->material().color = Color(1, 1, 1, 1);

    // The jump moves the drawn body only, so the physics body stays on the floor.
    visual->AddComponent<Animator>()->AddBoolClip("isJumping", TransformClip::Jump(1.0f, 0.6f, 0.28f));
    visual->AddComponent<JumpAnim>();

    ball->AddComponent<Ball>()->mat = look.ballMaterial;
    // Added after the ball, so it starts once the paint colour is drawn.
    auto* shade = ball->AddComponent<BallShade>();
    shade->paint = look.ballMaterial;
    shade->body = bodyShade;
    return ball;
}

}  // namespace PM
