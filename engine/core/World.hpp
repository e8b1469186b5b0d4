#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/System.hpp"
#include "engine/core/Time.hpp"

namespace engine {

class Prefs;
class Registry;
struct Template;

// Builds the objects of one scene into a world; made only for a scene that is valid as a whole.
class SceneBuilder {
public:
    virtual ~SceneBuilder() = default;
    virtual void build(World& world) = 0;
};

// Turns a build index into a builder, or says why it cannot (unknown index, invalid file...).
using SceneResolver =
    std::function<std::unique_ptr<SceneBuilder>(int buildIndex, std::string& error)>;

// Everything one running game needs: the objects of the current scene, the templates, the clocks,
// the frame order, look-ups, copying and removal, and the platform systems.
class World {
public:
    World(const Registry& registry, Prefs& prefs, std::uint64_t seed = 1);
    // With a log that outlives the world (the app's, shared with services made before it).
    World(const Registry& registry, Prefs& prefs, Log& log, std::uint64_t seed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // --- the frame -------------------------------------------------------------------------
    // One whole frame of `realSeconds` of real time, in the engine's fixed order.
    void step(float realSeconds);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    void setTimeScale(float scale) { time_.setTimeScale(scale); }

    Random& random() { return random_; }
    Log& log() { return log_; }
    Prefs& prefs() { return prefs_; }
    const Registry& registry() const { return registry_; }
    RoutineScheduler& routines() { return routines_; }

    template <class T>
    T& addSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back({std::type_index(typeid(T)), std::move(system)});
        return ref;
    }
    template <class T>
    T* system() const {
        for (const auto& entry : systems_) {
            if (entry.type == std::type_index(typeid(T)))
                return static_cast<T*>(entry.system.get());
        }
        for (const auto& entry : systems_) {
            if (auto* typed = dynamic_cast<T*>(entry.system.get())) return typed;
        }
        return nullptr;
    }

    // --- scenes ----------------------------------------------------------------------------
    void setSceneResolver(SceneResolver resolver) { resolver_ = std::move(resolver); }
    // Requests a load; it happens at the end of this frame, so code after the call still runs.
    void loadScene(int buildIndex);
    // Loads at once (start-up and tests); returns false and logs when the scene is refused.
    bool loadSceneNow(int buildIndex);
    int sceneIndex() const { return sceneIndex_; }
    std::optional<int> pendingScene() const { return pendingScene_; }

    // --- objects ---------------------------------------------------------------------------
    Object& createObject(std::string name, Transform* parent = nullptr);
    const std::vector<std::shared_ptr<Object>>& roots() const { return roots_; }

    // Templates are kept apart from the scene: never stepped, never found by look-ups.
    Object& createTemplate(std::string name);
    Object* findTemplate(std::string_view name) const;
    void clearTemplates();

    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    // An active object by name, or by a slash path of names from a root ("Dino/DinoRightArm").
    Object* find(std::string_view nameOrPath) const;
    // The T on the first active object with `tag`, or on the object `find` gives; empty when
    // that object is missing or carries no T (a later match is not searched).
    template <class T>
    Ref<T> componentWithTag(std::string_view tag) const {
        return componentOf<T>(findWithTag(tag));
    }
    template <class T>
    Ref<T> componentAt(std::string_view nameOrPath) const {
        return componentOf<T>(find(nameOrPath));
    }
    template <class T>
    T* findComponent() const {
        T* found = nullptr;
        forEachObject([&](Object& o) {
            if (found == nullptr && o.activeInHierarchy()) found = o.getComponent<T>();
        });
        return found;
    }

    // Every object in scene order (depth-first as listed), active or not.
    void forEachObject(const std::function<void(Object&)>& visit) const;

    // Deep copy of `original` as a new root at the original's own position.
    Object& instantiate(const Object& original);
    // ...at a world position and rotation, optionally as a child of `parent` (world placement).
    Object& instantiate(const Object& original, Vec2 position, float rotation,
                        Transform* parent = nullptr);
    // ...as a child of `parent`, placed by the original's local values unless `inWorldSpace`.
    Object& instantiate(const Object& original, Transform& parent, bool inWorldSpace = false);
    Object& instantiate(const Template& original, Vec2 position, float rotation,
                        Transform* parent = nullptr);

    // Marks the object now and takes it out at the end of the frame; after `delay` scaled
    // seconds when given. Harmless to repeat.
    void destroy(Object& object, float delay = 0.0f);
    void destroy(Component& component);

    // --- callbacks -------------------------------------------------------------------------
    // Calls a component hook, logging (not propagating) any failure of the game code.
    template <class Fn>
    void invoke(Component& component, Fn&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            reportFailure(component, e.what());
        }
    }
    void reportFailure(const Component& component, std::string_view what);

    // Calls Awake on every component of the subtree that has not had it, when active.
    void awaken(Object& root);

    // Called when objects or components are added, removed or reordered.
    void markStructureChanged() { structureDirty_ = true; }
    // While building, new objects wait for the builder to wake them in scene order.
    void beginBuild() { ++building_; }
    void endBuild() { --building_; }

private:
    friend class Transform;

    World(const Registry& registry, Prefs& prefs, std::unique_ptr<Log> ownedLog, std::uint64_t seed,
          Log* log = nullptr);

    std::vector<std::shared_ptr<Object>>& rootListFor(const Object& object) {
        return object.isTemplate() ? templates_ : roots_;
    }

    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<System> system;
    };
    struct DelayedRemoval {
        Ref<Object> object;
        double at;
    };

    template <class T>
    static Ref<T> componentOf(const Object* holder) {
        return refTo(holder ? holder->getComponent<T>() : nullptr);
    }
    void runStartPass();
    void sortBySceneOrder(std::vector<Ref<Component>>& components);
    static Object* findActivePath(const std::vector<std::shared_ptr<Object>>& candidates,
                                  std::string_view path);
    void runFixedUpdates();
    void runUpdates();
    template <class Hook>
    void forEachStepping(Hook&& hook);
    void finishRemovals();
    void performSceneLoad();
    void unloadScene();
    void removeObject(Object& object);
    void callOnDestroy(Object& object);
    void markDestroyed(Object& object);
    void processDelayedRemovals();
    std::shared_ptr<Object> makeObject(std::string name, Transform* parent);
    const std::vector<Component*>& sceneOrder();
    using CopyMap = std::vector<std::pair<const Object*, Object*>>;
    Object& copyTree(const Object& original, Transform* parent, CopyMap& map);
    void remapReferences(const CopyMap& map);
    Object& copy(const Object& original, Transform* parent);

    const Registry& registry_;
    Prefs& prefs_;
    Time time_;
    Random random_;
    std::unique_ptr<Log> ownedLog_;
    Log& log_;
    RoutineScheduler routines_;
    std::vector<SystemEntry> systems_;

    std::vector<std::shared_ptr<Object>> roots_;
    std::vector<std::shared_ptr<Object>> templates_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingRemoval_;
    std::vector<Ref<Component>> pendingComponentRemoval_;
    std::vector<DelayedRemoval> delayedRemovals_;
    std::vector<Component*> order_;
    std::vector<Component*> stepping_;
    bool structureDirty_ = true;
    double physicsAccumulator_ = 0.0;
    int building_ = 0;  // inside a scene build or a copy: objects wake when it is done

    SceneResolver resolver_;
    int sceneIndex_ = -1;
    std::optional<int> pendingScene_;
};

}  // namespace engine
