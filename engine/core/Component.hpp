#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RoutineScheduler.hpp"

namespace engine {

class Collider2D;
class Object;
class Transform;
class World;
struct ClassInfo;
struct Time;

// The base of every behaviour attached to an object. A game class derives from it directly and
// overrides the hooks it needs; its scene-set fields and bindable operations are declared once in
// a static `reflect` function (see engine/reflect/Registry.hpp).
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnDestroy() {}

    Object& object() const;
    Transform& transform() const;
    World& world() const;
    const Time& time() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // Enabled, on an object that is active with all its parents, and not being removed.
    bool isActiveAndEnabled() const;
    bool destroyed() const;

    std::string_view className() const;
    const ClassInfo* classInfo() const { return classInfo_; }
    // "Canvas/HUD#Text" style description for messages.
    std::string describe() const;

    template <class T>
    T* getComponent() const;

    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

private:
    friend class Object;
    friend class World;

    Object* owner_ = nullptr;
    const ClassInfo* classInfo_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool removing_ = false;
};

}  // namespace engine

// Component::getComponent<T> is defined with Object; anyone who can name a component can use it.
#include "engine/core/Object.hpp"
