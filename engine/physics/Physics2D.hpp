#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/System.hpp"
#include "engine/physics/Shape2D.hpp"

namespace engine {

class Collider2D;
class Component;
class Object;
class Rigidbody2D;

// The engine's own small 2D solver. Each physics step it integrates the bodies, pushes dynamic
// bodies out of the solid colliders they sank into (setting the velocity into the surface to
// exactly 0, so a resting body reads a vertical velocity of 0.0f), then reports trigger overlaps
// that began in this step. Everything runs in the order bodies and colliders woke up, which is
// scene order, so a run repeats exactly.
//
// Gravity and the layer collision matrix are global settings: they belong to this system, which
// the world keeps across scene loads.
class Physics2D : public System {
public:
    static constexpr int kLayerCount = 32;
    static constexpr Vec2 kDefaultGravity{0.0f, -9.81f};

    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 gravity) { gravity_ = gravity; }

    // Switches solid contacts and trigger reports between two layers off (or back on). Both
    // orders name the same switch. Throws std::out_of_range for a layer outside 0..31.
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool getIgnoreLayerCollision(int a, int b) const;
    // Every layer collides with every layer again.
    void resetLayerCollisions();
    // A scene starts with every layer pair colliding again, so an effect that switched a pair off
    // and was cut short by the load cannot leave the next scene's player unhittable.
    void sceneUnloading(World& world) override;

    void physicsStep(World& world, float dt) override;

    // Bodies and colliders join when they wake and leave when they are removed.
    void addBody(Rigidbody2D& body);
    void removeBody(Rigidbody2D& body);
    void addCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);

private:
    static constexpr int kNoBody = -1;

    struct BodyEntry {
        Ref<Rigidbody2D> ref;
        Rigidbody2D* body;
        const Object* object;
        bool live;
    };
    struct ColliderEntry {
        Ref<Collider2D> ref;
        Collider2D* collider;
        std::uint32_t id;
    };
    // A collider that takes part in this step, with its world shape.
    struct Proxy {
        Shape2D shape;
        Vec2 lo;
        Vec2 hi;
        Collider2D* collider;
        std::uint32_t id;
        int body;  // index into bodies_, or kNoBody
        int layer;
        bool trigger;
        bool dynamic;
    };
    struct Overlap {
        std::uint64_t key;  // the two collider ids, lower first
        std::uint32_t first;
        std::uint32_t second;
    };
    struct Contact {
        std::shared_ptr<Object> firstObject;
        std::shared_ptr<Collider2D> first;
        std::shared_ptr<Object> secondObject;
        std::shared_ptr<Collider2D> second;
    };

    bool layersCollide(int a, int b) const;
    void integrateBodies(float dt);
    void gatherColliders();
    int bodyIndexOf(const Collider2D& collider) const;
    void refreshProxy(Proxy& proxy) const;
    void resolveSolidContacts();
    void pushOut(BodyEntry& body);
    void findOverlaps();
    bool reportable(const Proxy& a, const Proxy& b) const;
    void collectNewContacts();
    void reportContacts(World& world);
    void notify(World& world, Object& object, Collider2D& other);

    Vec2 gravity_ = kDefaultGravity;
    std::array<std::uint32_t, kLayerCount> ignored_{};  // bit b of ignored_[a]: a and b ignore

    std::vector<BodyEntry> bodies_;
    std::vector<ColliderEntry> colliders_;
    std::uint32_t nextColliderId_ = 1;
    std::vector<std::uint64_t> touching_;  // pairs overlapping at the end of the last step, sorted

    // Working sets of one step, kept between steps so that a step does not allocate.
    std::vector<Proxy> proxies_;
    std::vector<std::uint32_t> sweepOrder_;
    std::vector<std::uint32_t> statics_;
    std::vector<std::uint32_t> carried_;
    std::vector<Overlap> overlaps_;
    std::vector<std::uint64_t> nowTouching_;
    std::vector<Contact> contacts_;
    std::vector<std::shared_ptr<Component>> listeners_;
};

}  // namespace engine
