/*
 * Handles a scene object's active state, its components and its path. Activity and paths are
 * worked out on each call by walking the parent links, so nothing needs updating when a parent
 * changes. Both setActive() and attach() can hand the object to the world to be awakened.
 */
#include "engine/core/Object.hpp"

#include <stdexcept>

#include "engine/core/World.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {

Object::Object(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

void Object::setLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layer must be 0..31");
    layer_ = layer;
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o != nullptr; o = o->transform_.parent_) {
        // One inactive ancestor is enough to make the whole branch below it inactive.
        if (!o->activeSelf_) return false;
    }
    return !isTemplate_;
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (active && !isTemplate_) world_.awaken(*this);
}

Component& Object::attach(std::shared_ptr<Component> component) {
    if (component->owner_ != nullptr) throw std::logic_error("component is already attached");
    component->owner_ = this;
    if (component->classInfo_ == nullptr) {
        // typeid on a reference to the polymorphic base yields the actual derived class, which is
        // what the registry is searched for.
        const Component& attached = *component;
        component->classInfo_ = world_.registry().find(std::type_index(typeid(attached)));
    }
    // Taken before the move empties the pointer; it stays valid as the vector grows, because the
    // vector holds pointers.
    Component& ref = *component;
    components_.push_back(std::move(component));
    world_.markStructureChanged();
    // Made at run time on a live object: it wakes at once, like a copy does.
    if (awakened_ && activeInHierarchy()) world_.awaken(*this);
    return ref;
}

Component* Object::getComponent(std::string_view className, std::size_t index) const {
    const ClassInfo* wanted = world_.registry().find(className);
    std::size_t seen = 0;
    for (const auto& c : components_) {
        bool matches = c->className() == className;
        // A registered class is matched by its isInstance test, or by identical class info if it
        // has none; an unregistered name is compared as text.
        if (wanted) matches = wanted->isInstance ? wanted->isInstance(*c) : c->classInfo_ == wanted;
        // Only matches advance the counter, so index 1 means the second match, not the second
        // component.
        if (matches && seen++ == index) return c.get();
    }
    return nullptr;
}

std::string Object::path() const {
    std::string out = name_;
    for (const Object* p = transform_.parent_; p != nullptr; p = p->transform_.parent_) {
        out = p->name_ + "/" + out;
    }
    return out;
}

}  // namespace engine
