/*
 * Makes the button on the parent object non-interactable at start-up.
 */
#include "game/store/DisableParent.hpp"

#include "engine/core/Transform.hpp"

namespace game {

void DisableParent::reflect(engine::ClassBuilder<DisableParent>&) {}

void DisableParent::Start() {
    engine::Transform* parent = transform().parent();
    // An object without a parent, or a parent without a button, leaves the reference empty and
    // nothing is changed.
    mybutton = engine::refTo(parent != nullptr ? parent->object().getComponent<engine::Button>()
                                               : nullptr);
    if (mybutton) mybutton->interactable = false;
}

}  // namespace game
