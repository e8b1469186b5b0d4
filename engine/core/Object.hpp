#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

class World;

// A scene object: name, tag, layer, active flag, transform and an ordered list of components.
// Objects are made by the world (from scene data, templates or code) and owned by their parent.
class Object : public std::enable_shared_from_this<Object> {
public:
    static constexpr std::string_view kUntagged = "Untagged";

    Object(World& world, std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Marked for removal at the end of the frame (it gets no further callbacks).
    bool destroyed() const { return destroyed_; }
    // A template kept by the world to copy from; never stepped.
    bool isTemplate() const { return isTemplate_; }
    // A copy that its maker put at a given position: layout components leave its place alone.
    bool placedExplicitly() const { return placedExplicitly_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    Component& attach(std::shared_ptr<Component> component);

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        }
        return found;
    }
    // The first component of this class name (as registered), or of a class derived from it.
    Component* getComponent(std::string_view className, std::size_t index = 0) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    Ref<Object> ref() { return Ref<Object>(shared_from_this()); }
    // The slash path from its root ("Canvas/HUD/Distance").
    std::string path() const;

private:
    friend class World;
    friend class Transform;

    World& world_;
    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool isTemplate_ = false;
    bool awakened_ = false;  // live in the world: new components wake at once
    bool placedExplicitly_ = false;
    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
    return object().getComponent<T>();
}

}  // namespace engine
