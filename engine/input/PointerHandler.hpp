#pragma once

#include "engine/core/Math.hpp"

namespace engine {

class Object;

// What a control is told about a pointer (or a key standing in for one) that presses it.
struct PointerPress {
    int pointerId = 0;
    // Canvas units, y up.
    Vec2 position;
    Vec2 pressPosition;
    // Movement since the previous drag call.
    Vec2 delta;
    // Up only: released over the control it pressed (a click), not somewhere else.
    bool releasedOver = false;
};

// Implemented by components that take pointer presses: buttons, sliders, scroll bars, scroll
// views and the on-screen touch controls. A press goes to every handler on the nearest object,
// from the one hit upwards, that has an active one.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void pointerDown(const PointerPress& /*press*/) {}
    virtual void pointerDrag(const PointerPress& /*press*/) {}
    virtual void pointerUp(const PointerPress& /*press*/) {}
    virtual void pointerScroll(Vec2 /*delta*/) {}

    // Takes the drags of its presses (a slider); other controls hand a drag that goes far enough
    // to an enclosing handler that does (a button in a scroll view).
    virtual bool handlesDrag() const { return false; }
    virtual bool handlesScroll() const { return false; }
    // Whether a press does anything now; a control that is not interactable still takes the
    // press, so that nothing behind it gets it.
    virtual bool interactableNow() const { return true; }

    // The nearest object from `from` upwards with an active and enabled handler, or null.
    static Object* handlerObjectFor(Object& from);
    static bool hasActiveHandler(const Object& object);
};

}  // namespace engine
