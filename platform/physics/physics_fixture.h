#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_material.h"
#include "platform/physics/rigidbody.h"

namespace platform {

// A bare engine stepped one physics step (0.02 s) per frame, with builders for boxes and balls.
class PhysicsFixture : public ::testing::Test {
protected:
    Engine engine;

    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(engine.clock.fixedDeltaTime);
    }

    SceneObject* Box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
        SceneObject* o = engine.CreateObject(name);
        o->transform()->localPosition = position;
        auto* c = o->AddComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return o;
    }

    // A floor of unit tiles whose tops are at y = 0, x and z from 0 to count - 1.
    void Floor(int countX, int countZ) {
        for (int x = 0; x < countX; ++x)
            for (int z = 0; z < countZ; ++z)
                Box("Tile" + std::to_string(x) + "_" + std::to_string(z), {float(x), -0.5f, float(z)}, {1, 1, 1});
    }

    SceneObject* Ball(Vec3 position, float bounciness = 0) {
        SceneObject* o = engine.CreateObject("Ball");
        o->transform()->localPosition = position;
        o->AddComponent<SphereCollider>();
        o->AddComponent<Rigidbody>();
        o->AddComponent<PhysicsMaterial>()->bounciness = bounciness;
        return o;
    }

    Vec3 PositionOf(SceneObject* o) { return o->transform()->GetPosition(); }
};

}  // namespace platform
