#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsComponents.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "harness/TestWorld.hpp"

namespace engine::test {

// Writes down the name of every object whose collider began to touch this one.
struct ContactLog : Component {
    std::vector<std::string> others;
    void OnTriggerEnter2D(Collider2D& other) override { others.push_back(other.object().name()); }
};

// Reads the body's velocity at the start of each physics step, as game code does.
struct VelocityProbe : Component {
    std::vector<Vec2> seen;
    void FixedUpdate() override { seen.push_back(getComponent<Rigidbody2D>()->velocity()); }
};

// Adds `force` in its physics step for the next `steps` steps.
struct Pusher : Component {
    Vec2 force;
    int steps = 0;
    void FixedUpdate() override {
        if (steps <= 0) return;
        --steps;
        getComponent<Rigidbody2D>()->addForce(force);
    }
};

// Removes whatever it touches.
struct Remover : Component {
    void OnTriggerEnter2D(Collider2D& other) override { world().destroy(other.object()); }
};

// A world with physics and one frame per physics step (frames of 0.02 s).
class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;
    static constexpr float kGroundTop = -3.2f;

    PhysicsTest() : physics(t.world().addSystem(std::make_unique<Physics2D>())) {
        registerPhysicsComponents(t.registry());
    }

    Object& box(const std::string& name, Vec2 position, Vec2 size, bool trigger = false,
                Transform* parent = nullptr) {
        Object& o = t.create(name, parent);
        o.transform().setPosition(position);
        auto& c = o.addComponent<BoxCollider2D>();
        c.setSize(size);
        c.setTrigger(trigger);
        return o;
    }

    Object& circle(const std::string& name, Vec2 position, float radius, bool trigger = false) {
        Object& o = t.create(name);
        o.transform().setPosition(position);
        auto& c = o.addComponent<CircleCollider2D>();
        c.setRadius(radius);
        c.setTrigger(trigger);
        return o;
    }

    static Rigidbody2D& body(Object& o, BodyType type = BodyType::Dynamic,
                             float gravityScale = 1.0f) {
        auto& b = o.addComponent<Rigidbody2D>();
        b.setBodyType(type);
        b.setGravityScale(gravityScale);
        return b;
    }

    // A wide floor whose top is at kGroundTop, with no body of its own.
    Object& ground() { return box("Ground", {0.0f, kGroundTop - 0.5f}, {40.0f, 1.0f}); }

    static std::size_t contacts(const Object& o) {
        return o.getComponent<ContactLog>()->others.size();
    }

    void step(int steps = 1) { t.stepFrames(steps, kStep); }

    harness::TestWorld t;
    Physics2D& physics;
};

}  // namespace engine::test
