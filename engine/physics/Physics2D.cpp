#include "engine/physics/Physics2D.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace engine {

namespace {

// Pushes against several colliders in turn are few: a floor, perhaps a wall or a seam between
// two tiles. More than this means the body is wedged and the next step carries on.
constexpr int kMaxPushesPerStep = 4;

void checkLayer(int layer) {
    if (layer < 0 || layer >= Physics2D::kLayerCount) {
        throw std::out_of_range("layer " + std::to_string(layer) + " is not in 0..31");
    }
}

std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
    return (std::uint64_t(std::min(a, b)) << 32) | std::max(a, b);
}

float overlapArea(Vec2 loA, Vec2 hiA, Vec2 loB, Vec2 hiB) {
    const float w = std::min(hiA.x, hiB.x) - std::max(loA.x, loB.x);
    const float h = std::min(hiA.y, hiB.y) - std::max(loA.y, loB.y);
    return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

// Takes away the part of the velocity that goes into the surface a push came from. Pushes along
// an axis zero that component outright, which is what lets a resting body read exactly 0.
void stopAgainst(Vec2& velocity, Vec2 push) {
    if (push.x == 0.0f) {
        if (velocity.y * push.y < 0.0f) velocity.y = 0.0f;
        return;
    }
    if (push.y == 0.0f) {
        if (velocity.x * push.x < 0.0f) velocity.x = 0.0f;
        return;
    }
    const Vec2 normal = push / push.length();
    const float into = velocity.dot(normal);
    if (into < 0.0f) velocity -= normal * into;
}

}  // namespace

// --- settings ----------------------------------------------------------------------------

void Physics2D::ignoreLayerCollision(int a, int b, bool ignore) {
    checkLayer(a);
    checkLayer(b);
    if (ignore) {
        ignored_[a] |= 1u << b;
        ignored_[b] |= 1u << a;
    } else {
        ignored_[a] &= ~(1u << b);
        ignored_[b] &= ~(1u << a);
    }
}

bool Physics2D::getIgnoreLayerCollision(int a, int b) const {
    checkLayer(a);
    checkLayer(b);
    return (ignored_[a] >> b) & 1u;
}

void Physics2D::sceneUnloading(World&) {
    resetLayerCollisions();
}

void Physics2D::resetLayerCollisions() {
    ignored_.fill(0);
}

bool Physics2D::layersCollide(int a, int b) const {
    return ((ignored_[a] >> b) & 1u) == 0;
}

// --- membership --------------------------------------------------------------------------

void Physics2D::addBody(Rigidbody2D& body) {
    bodies_.push_back({refTo(&body), &body, &body.object(), false});
}

void Physics2D::removeBody(Rigidbody2D& body) {
    std::erase_if(bodies_, [&](const BodyEntry& e) { return e.body == &body; });
}

void Physics2D::addCollider(Collider2D& collider) {
    colliders_.push_back({refTo(&collider), &collider, nextColliderId_++});
}

void Physics2D::removeCollider(Collider2D& collider) {
    std::erase_if(colliders_, [&](const ColliderEntry& e) { return e.collider == &collider; });
}

// --- the step ----------------------------------------------------------------------------

void Physics2D::physicsStep(World& world, float dt) {
    integrateBodies(dt);
    gatherColliders();
    resolveSolidContacts();
    findOverlaps();
    collectNewContacts();
    reportContacts(world);
}

void Physics2D::integrateBodies(float dt) {
    // Bodies leave in OnDestroy; this only keeps one freed without it from being followed.
    std::erase_if(bodies_, [](const BodyEntry& e) { return e.ref.empty(); });
    for (BodyEntry& entry : bodies_) {
        entry.live = entry.body->isActiveAndEnabled();
        if (entry.live) {
            entry.body->integrate(gravity_, dt);
        } else {
            entry.body->force_ = {};
        }
    }
}

int Physics2D::bodyIndexOf(const Collider2D& collider) const {
    for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
        const Object* object = &t->object();
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            if (bodies_[i].object == object) return bodies_[i].live ? int(i) : kNoBody;
        }
    }
    return kNoBody;
}

void Physics2D::refreshProxy(Proxy& proxy) const {
    proxy.shape = proxy.collider->worldShape();
    proxy.lo = proxy.shape.min();
    proxy.hi = proxy.shape.max();
}

void Physics2D::gatherColliders() {
    std::erase_if(colliders_, [](const ColliderEntry& e) { return e.ref.empty(); });  // as above
    proxies_.clear();
    for (const ColliderEntry& entry : colliders_) {
        Collider2D* collider = entry.collider;
        if (!collider->isActiveAndEnabled()) continue;
        Proxy proxy{};
        proxy.collider = collider;
        proxy.id = entry.id;
        proxy.body = bodyIndexOf(*collider);
        proxy.layer = collider->object().layer();
        proxy.trigger = collider->isTrigger();
        proxy.dynamic = proxy.body != kNoBody &&
                        bodies_[std::size_t(proxy.body)].body->bodyType() == BodyType::Dynamic;
        refreshProxy(proxy);
        proxies_.push_back(proxy);
    }
}

void Physics2D::resolveSolidContacts() {
    statics_.clear();
    for (std::uint32_t i = 0; i < proxies_.size(); ++i) {
        if (!proxies_[i].trigger && !proxies_[i].dynamic) statics_.push_back(i);
    }
    if (statics_.empty()) return;
    for (std::size_t b = 0; b < bodies_.size(); ++b) {
        BodyEntry& entry = bodies_[b];
        if (!entry.live || entry.body->bodyType() != BodyType::Dynamic) continue;
        carried_.clear();
        for (std::uint32_t i = 0; i < proxies_.size(); ++i) {
            if (proxies_[i].body == int(b)) carried_.push_back(i);
        }
        if (!carried_.empty()) pushOut(entry);
    }
}

void Physics2D::pushOut(BodyEntry& entry) {
    for (int push = 0; push < kMaxPushesPerStep; ++push) {
        // The deepest contact first: on a seam between two floor tiles the tile under most of the
        // body lifts it, and the sliver of the other no longer overlaps to shove it sideways.
        float deepest = 0.0f;
        Vec2 move;
        for (const std::uint32_t m : carried_) {
            const Proxy& mine = proxies_[m];
            if (mine.trigger) continue;
            for (const std::uint32_t s : statics_) {
                const Proxy& other = proxies_[s];
                if (!layersCollide(mine.layer, other.layer)) continue;
                const float area = overlapArea(mine.lo, mine.hi, other.lo, other.hi);
                if (area <= deepest) continue;
                if (const auto separation = mine.shape.separationFrom(other.shape)) {
                    deepest = area;
                    move = *separation;
                }
            }
        }
        if (deepest == 0.0f) return;
        Transform& t = entry.body->transform();
        t.setPosition(t.position() + move);
        stopAgainst(entry.body->velocity_, move);
        for (const std::uint32_t m : carried_) refreshProxy(proxies_[m]);
    }
}

void Physics2D::findOverlaps() {
    const std::size_t count = proxies_.size();
    if (sweepOrder_.size() != count) {
        sweepOrder_.resize(count);
        std::iota(sweepOrder_.begin(), sweepOrder_.end(), 0u);
    }
    // Insertion sort: from one step to the next the order barely changes.
    const auto before = [this](std::uint32_t a, std::uint32_t b) {
        const float ax = proxies_[a].lo.x;
        const float bx = proxies_[b].lo.x;
        return ax < bx || (ax == bx && a < b);
    };
    for (std::size_t i = 1; i < count; ++i) {
        const std::uint32_t value = sweepOrder_[i];
        std::size_t j = i;
        for (; j > 0 && before(value, sweepOrder_[j - 1]); --j) sweepOrder_[j] = sweepOrder_[j - 1];
        sweepOrder_[j] = value;
    }

    overlaps_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const Proxy& a = proxies_[sweepOrder_[i]];
        for (std::size_t j = i + 1; j < count; ++j) {
            const Proxy& b = proxies_[sweepOrder_[j]];
            if (b.lo.x >= a.hi.x) break;
            if (!reportable(a, b)) continue;
            const bool aFirst = a.id < b.id;
            overlaps_.push_back({pairKey(a.id, b.id), aFirst ? sweepOrder_[i] : sweepOrder_[j],
                                 aFirst ? sweepOrder_[j] : sweepOrder_[i]});
        }
    }
    std::sort(overlaps_.begin(), overlaps_.end(),
              [](const Overlap& x, const Overlap& y) { return x.key < y.key; });
}

bool Physics2D::reportable(const Proxy& a, const Proxy& b) const {
    if (!a.trigger && !b.trigger) return false;
    // Neither has a body, or both are parts of one body, which do not touch each other.
    if (a.body == b.body) return false;
    if (a.lo.y >= b.hi.y || b.lo.y >= a.hi.y) return false;
    if (!layersCollide(a.layer, b.layer)) return false;
    return a.shape.overlaps(b.shape);
}

void Physics2D::collectNewContacts() {
    nowTouching_.clear();
    auto before = touching_.begin();
    for (const Overlap& overlap : overlaps_) {
        nowTouching_.push_back(overlap.key);
        while (before != touching_.end() && *before < overlap.key) ++before;
        if (before != touching_.end() && *before == overlap.key) continue;
        Collider2D& first = *proxies_[overlap.first].collider;
        Collider2D& second = *proxies_[overlap.second].collider;
        contacts_.push_back({first.object().shared_from_this(),
                             std::static_pointer_cast<Collider2D>(first.shared_from_this()),
                             second.object().shared_from_this(),
                             std::static_pointer_cast<Collider2D>(second.shared_from_this())});
    }
    touching_.swap(nowTouching_);
}

void Physics2D::reportContacts(World& world) {
    // Strong handles keep both sides alive while game code runs, whatever that code removes.
    for (const Contact& contact : contacts_) {
        // An earlier contact of this step may have removed or switched off one of the two.
        if (!contact.first->isActiveAndEnabled() || !contact.second->isActiveAndEnabled()) {
            continue;
        }
        notify(world, *contact.firstObject, *contact.second);
        notify(world, *contact.secondObject, *contact.first);
    }
    contacts_.clear();
}

void Physics2D::notify(World& world, Object& object, Collider2D& other) {
    // A handler may add components to its object; call the ones there when the contact began.
    listeners_.assign(object.components().begin(), object.components().end());
    for (const auto& component : listeners_) {
        if (!component->isActiveAndEnabled()) continue;
        Component& c = *component;
        world.invoke(c, [&c, &other] { c.OnTriggerEnter2D(other); });
    }
    listeners_.clear();
}

}  // namespace engine
