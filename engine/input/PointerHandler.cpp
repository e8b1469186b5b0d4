/*
 * Finds the object that takes a press: it climbs the transform parents from the starting object,
 * itself included, and stops at the first with an active, enabled handler component.
 */
#include "engine/input/PointerHandler.hpp"

#include "engine/core/Object.hpp"

namespace engine {

bool PointerHandler::hasActiveHandler(const Object& object) {
    for (const auto& c : object.components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

Object* PointerHandler::handlerObjectFor(Object& from) {
    for (Transform* t = &from.transform(); t != nullptr; t = t->parent()) {
        if (hasActiveHandler(t->object())) return &t->object();
    }
    return nullptr;
}

}  // namespace engine
