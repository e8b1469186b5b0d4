/*
 * Gives a component access to the object and world it is attached to. Calls for the transform,
 * world, time and routines all go through object(), which throws std::logic_error while there is
 * no owner. The state and naming queries test the owner or class info themselves, so they also
 * work on a detached component.
 */
#include "engine/core/Component.hpp"

#include <stdexcept>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {

Object& Component::object() const {
    if (owner_ == nullptr) throw std::logic_error("component is not attached to an object");
    return *owner_;
}

Transform& Component::transform() const {
    return object().transform();
}
World& Component::world() const {
    return object().world();
}
const Time& Component::time() const {
    return world().time();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !removing_ && owner_ != nullptr && !owner_->destroyed() &&
           owner_->activeInHierarchy();
}

bool Component::destroyed() const {
    // Having no owner counts as destroyed, so this is also true before the component is attached.
    return removing_ || owner_ == nullptr || owner_->destroyed();
}

std::string_view Component::className() const {
    return classInfo_ ? std::string_view(classInfo_->name) : std::string_view("Component");
}

std::string Component::describe() const {
    const std::string where = owner_ ? owner_->path() : std::string("(detached)");
    return where + "#" + std::string(className());
}

RoutineId Component::startRoutine(Routine routine) {
    return world().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
    world().routines().stop(id);
}

void Component::stopAllRoutines() {
    world().routines().stopAll(*this);
}

}  // namespace engine
