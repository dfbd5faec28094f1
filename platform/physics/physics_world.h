#pragma once

#include <memory>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/physics/physics.h"

class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace platform {

class Engine;
class SceneObject;
class Collider;
class Rigidbody;
class CharacterController;
class PhysicsMaterial;

// The engine's Bullet world: `engine.Extension<PhysicsWorld>()`. Every fixed step (engine.onPhysicsStep,
// after FixedUpdate) it takes the transforms of static colliders, triggers, character bodies and
// kinematic bodies that moved, simulates, writes the transforms of dynamic bodies, then reports
// triggers: OnTriggerEnter once per entry and OnTriggerExit once per exit, to the components of both
// objects, trigger side first, pairs in the order their colliders joined the world. A trigger sees every
// collider of another object that overlaps it, static colliders and other triggers included, so a
// volume moved by its transform (no body needed) catches what it passes. A pair involving an
// object that is destroyed, or due to be at the end of this frame, is not reported; a collider that
// leaves the world (disabled, destroyed) ends its pairs without an exit.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 gravity{0, -9.81f, 0};

    // One step of `seconds`: what onPhysicsStep runs with the engine's fixed step.
    void Step(float seconds);
    // Brings the Bullet objects to where their transforms are now (queries and Move do this first).
    void SyncTransforms();

    bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance);
    int OverlapSphere(Vec3 centre, float radius, std::vector<Collider*>& results);
    // Sweeps a character body's shape from its place by `motion`: the fraction of the way until the first
    // solid hit (1 when none), with the hit's normal.
    float SweepCharacter(CharacterController& controller, Vec3 from, Vec3 motion, Vec3& normal);
    // Puts a character body's Bullet object at its new centre after a move.
    void PlaceCharacter(CharacterController& controller, Vec3 centre);

    btDiscreteDynamicsWorld& Bullet();
    Engine& GetEngine() { return engine; }

    // Called by the components as they join and leave.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(PhysicsMaterial& material);
    void Remove(PhysicsMaterial& material);
    // Rebuilds the Bullet objects of one scene object (its colliders, body and material changed).
    void Rebuild(SceneObject& object);

private:
    struct Impl;
    void Teardown(SceneObject& object);
    void Build(SceneObject& object);
    void SyncIn();
    void SyncOut();
    void ReportTriggers();
    // A collider leaving the world ends its pairs on either side, with no report.
    void ForgetPairs(const Collider& collider);
    void ApplyMaterial(SceneObject& object, float friction, float restitution);
    static bool ShapeChanged(const Collider& collider, Vec3 scale);

    Engine& engine;
    Lifetime lifetime;  // owns the step listener
    std::unique_ptr<Impl> impl;
};

}  // namespace platform
