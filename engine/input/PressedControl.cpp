/*
 * Sends one press, its drags and its release to the handler components found on an object. press()
 * fixes the list of handlers; the later calls work from that list and not from the object's
 * current components. Pointer callbacks run through World::invoke, and references that have gone
 * null are skipped.
 */
#include "engine/input/PressedControl.hpp"

#include "engine/core/World.hpp"

namespace engine {

namespace {
template <class Visit>
void eachHandler(const std::vector<Ref<Component>>& handlers, Visit&& visit) {
    // A handler's binding may remove others: work on what is still there.
    for (const auto& ref : handlers) {
        Component* c = ref.get();
        if (c == nullptr) continue;
        if (auto* handler = dynamic_cast<PointerHandler*>(c)) visit(*c, *handler);
    }
}
}  // namespace

PressedControl PressedControl::press(Object& object, const PointerPress& press,
                                     const std::function<bool(const Component&)>& accept) {
    PressedControl pressed;
    pressed.object_ = object.ref();
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled() || dynamic_cast<PointerHandler*>(c.get()) == nullptr) continue;
        if (accept && !accept(*c)) continue;
        pressed.handlers_.push_back(refTo(c.get()));
    }
    // The list is complete before the first pointerDown runs, so a handler that changes the
    // object's components cannot disturb the walk above.
    eachHandler(pressed.handlers_, [&](Component& c, PointerHandler& h) {
        object.world().invoke(c, [&] { h.pointerDown(press); });
    });
    return pressed;
}

bool PressedControl::handlesDrag() const {
    // With no handler left this gives false, whereas interactable() gives true.
    bool any = false;
    eachHandler(handlers_, [&](Component&, PointerHandler& h) { any = any || h.handlesDrag(); });
    return any;
}

bool PressedControl::interactable() const {
    bool all = true;
    eachHandler(handlers_,
                [&](Component&, PointerHandler& h) { all = all && h.interactableNow(); });
    return all;
}

void PressedControl::drag(const PointerPress& press) const {
    eachHandler(handlers_, [&](Component& c, PointerHandler& h) {
        // A handler switched off since the press gets no drags, though release() still reaches it.
        if (c.isActiveAndEnabled()) c.world().invoke(c, [&] { h.pointerDrag(press); });
    });
}

void PressedControl::release(const PointerPress& press) {
    eachHandler(handlers_, [&](Component& c, PointerHandler& h) {
        c.world().invoke(c, [&] { h.pointerUp(press); });
    });
    handlers_.clear();
    object_.reset();
}

}  // namespace engine
