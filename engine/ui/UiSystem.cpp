/*
 * Turns pointer events into presses, drags, releases and scrolls on UI controls. beginFrame()
 * sends the due automation events first and then those taken from the input, all through
 * dispatch(), so scripted taps follow the same path as real ones. A pointer's state lives in
 * pointers_ from down() to up(); it starts with the pressed control and may pass to a scrolling
 * view in move(). The automation methods only check and queue, returning an empty string on
 * success or else the reason, and the press itself comes in a later beginFrame().
 */
#include "engine/ui/UiSystem.hpp"

#include <algorithm>

#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/PointerHandler.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiDrawList.hpp"

namespace engine {

namespace {

// Walks from the object up through its parents to the first with an active, enabled handler that
// meets the test. A null start gives null, so a raycast that hit nothing can be passed straight
// in.
template <class Wanted>
Object* nearestAbove(Object* from, Wanted&& wanted) {
    for (Transform* t = from ? &from->transform() : nullptr; t != nullptr; t = t->parent()) {
        for (const auto& c : t->object().components()) {
            auto* handler = dynamic_cast<PointerHandler*>(c.get());
            if (handler != nullptr && c->isActiveAndEnabled() && wanted(*handler)) {
                return &t->object();
            }
        }
    }
    return nullptr;
}

}  // namespace

namespace {

// The pointer a key pressing the focused button stands for; no mouse, finger or automation
// pointer takes it.
constexpr int kKeyboardPointer = 1 << 25;

}  // namespace

UiSystem::UiSystem(Input& input)
    : world_(input.world()), input_(input), navigation_(kKeyboardPointer) {}

bool UiSystem::inputBlocked() const {
    return input_.blocked();
}

void UiSystem::blockInput(bool blocked) {
    // Held controls are released before the block is set, so none stays pressed while input is
    // off.
    if (blocked) cancelAll();
    input_.setBlocked(blocked);
}

void UiSystem::beginFrame(World&) {
    // Taken before the blocked test, so events that arrive during a block are dropped here and not
    // delivered after it.
    const std::vector<PointerEvent> events = input_.takePointerEvents();
    if (input_.blocked()) {
        if (!pointers_.empty() || !scripted_.empty()) cancelAll();
        return;
    }
    std::vector<Scripted> due;
    std::vector<Scripted> later;
    for (Scripted& s : scripted_) {
        // The wait is tested before it is lowered: 0 is due in this frame, while 1 is kept and
        // comes due in the next.
        if (s.framesToWait-- <= 0) {
            due.push_back(std::move(s));
        } else {
            later.push_back(std::move(s));
        }
    }
    // Stored before anything is dispatched, because a handler may queue new events, which this
    // assignment would otherwise overwrite.
    scripted_ = std::move(later);
    bool pointerPressed = false;
    for (const Scripted& s : due) {
        // Resolved only now, so a control removed since it was queued gives null. Its Up event is
        // still sent, which closes the pointer's entry.
        Object* target = s.target.get();
        // A control removed before its press came has nothing left to press.
        if (s.aimed && target == nullptr && s.event.type == PointerEvent::Type::Down) continue;
        pointerPressed = pointerPressed || s.event.type == PointerEvent::Type::Down;
        dispatch(s.event, target);
    }
    for (const PointerEvent& event : events) {
        pointerPressed = pointerPressed || event.type == PointerEvent::Type::Down;
        dispatch(event, nullptr);
    }
    // Runs after the pointer events so that it knows whether any press came this frame, scripted
    // or real.
    navigation_.step(world_, input_, pointerPressed);
}

// Drops the state without calling release() on the held controls, unlike cancelAll().
void UiSystem::sceneUnloading(World&) {
    navigation_.forget();
    pointers_.clear();
    scripted_.clear();
    automationHolds_.clear();
}

// A null target means the control is looked up by raycast. Move and Scroll take no target.
void UiSystem::dispatch(const PointerEvent& event, Object* target) {
    switch (event.type) {
        case PointerEvent::Type::Down:
            down(event.pointerId, event.position, target);
            return;
        case PointerEvent::Type::Move:
            move(event.pointerId, event.position);
            return;
        case PointerEvent::Type::Up:
            up(event.pointerId, event.position, target);
            return;
        case PointerEvent::Type::Scroll:
            scroll(event.position, event.scrollDelta);
            return;
    }
}

// Builds the draw list anew on each call, so the answer fits the current state of the world at the
// cost of a walk over the canvases.
Object* UiSystem::raycast(Vec2 canvasPoint) const {
    return UiDrawList::raycast(UiDrawList::build(world_), canvasPoint);
}

Object* UiSystem::controlAt(Vec2 canvasPoint) const {
    Object* hit = raycast(canvasPoint);
    return hit ? PointerHandler::handlerObjectFor(*hit) : nullptr;
}

Object* UiSystem::pressedBy(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return nullptr;
    // Once move() has handed the pointer to a scrolling view, that view is what it holds, so the
    // drag is asked first.
    if (Object* dragged = it->second.dragging.object()) return dragged;
    return it->second.pressed.object();
}

void UiSystem::down(int pointerId, Vec2 position, Object* target) {
    // A pointer that went down again never told us it came up.
    if (pointers_.count(pointerId) != 0) up(pointerId, position, nullptr);
    // A given target skips the raycast, so automation reaches its control even when another
    // graphic covers it.
    Object* hit = target ? target : raycast(position);
    Object* control = hit ? PointerHandler::handlerObjectFor(*hit) : nullptr;
    Pointer pointer;
    pointer.pressPosition = position;
    pointer.lastPosition = position;
    if (control != nullptr) {
        PointerPress press;
        press.pointerId = pointerId;
        press.position = position;
        press.pressPosition = position;
        pointer.pressed = PressedControl::press(*control, press);
    }
    // Stored even when no control was hit; later moves then find an entry with nothing pressed and
    // do nothing.
    pointers_[pointerId] = std::move(pointer);
}

void UiSystem::move(int pointerId, Vec2 position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    Pointer& pointer = it->second;
    PointerPress press;
    press.pointerId = pointerId;
    press.position = position;
    press.pressPosition = pointer.pressPosition;
    // Measured from the previous event, so lastPosition may only be updated after this.
    press.delta = position - pointer.lastPosition;
    pointer.lastPosition = position;
    if (!pointer.dragging.empty()) {
        pointer.dragging.drag(press);
        return;
    }
    if (pointer.pressed.empty()) return;
    // A pressed control that handles drags gets its moves at once, without a threshold, and does
    // not give way to a scrolling view.
    if (pointer.pressed.handlesDrag()) {
        pointer.pressed.drag(press);
        return;
    }
    // Measured from the press point and not from the last event, so slow movement in small steps
    // adds up too.
    if ((position - pointer.pressPosition).length() < kDragThreshold) return;
    Object* pressedObject = pointer.pressed.object();
    // The search starts at the parent because the pressed control was just found not to handle
    // drags. Without a parent nothing scrolls and the press goes on.
    Object* parent = pressedObject && pressedObject->transform().parent()
                         ? &pressedObject->transform().parent()->object()
                         : nullptr;
    Object* scroller =
        nearestAbove(parent, [](const PointerHandler& h) { return h.handlesDrag(); });
    if (scroller == nullptr) return;
    // The finger is scrolling, not pressing: the button lets go without a click, and the view
    // follows the finger from where it first touched.
    PointerPress cancel = press;
    cancel.releasedOver = false;
    pointer.pressed.release(cancel);
    PointerPress start = press;
    start.position = pointer.pressPosition;
    start.delta = {};
    pointer.dragging = PressedControl::press(*scroller, start);
    pointer.dragging.drag(press);
}

void UiSystem::up(int pointerId, Vec2 position, Object* target) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    // The entry leaves the map before any handler runs, so a handler that calls back into this
    // class finds the pointer already up.
    Pointer pointer = std::move(it->second);
    pointers_.erase(it);
    PointerPress press;
    press.pointerId = pointerId;
    press.position = position;
    press.pressPosition = pointer.pressPosition;
    press.delta = position - pointer.lastPosition;
    if (!pointer.pressed.empty()) {
        Object* hit = target ? target : raycast(position);
        Object* control = hit ? PointerHandler::handlerObjectFor(*hit) : nullptr;
        // True only when the control under the release is the one that was pressed; another
        // control or empty canvas gives false.
        press.releasedOver = control != nullptr && control == pointer.pressed.object();
        pointer.pressed.release(press);
    }
    if (!pointer.dragging.empty()) {
        press.releasedOver = false;
        pointer.dragging.release(press);
    }
}

void UiSystem::scroll(Vec2 position, Vec2 delta) {
    // The search walks up from the graphic that was hit, so scrolling over a button inside a view
    // still reaches the view.
    Object* scroller =
        nearestAbove(raycast(position), [](const PointerHandler& h) { return h.handlesScroll(); });
    if (scroller == nullptr) return;
    for (const auto& c : scroller->components()) {
        auto* handler = dynamic_cast<PointerHandler*>(c.get());
        // The object was chosen for having one fitting handler, but it may carry others, so each
        // is tested again and all that fit get the delta.
        if (handler == nullptr || !c->isActiveAndEnabled() || !handler->handlesScroll()) continue;
        world_.invoke(*c, [&] { handler->pointerScroll(delta); });
    }
}

void UiSystem::cancelAll() {
    // Moved aside so that handlers called by release() see no held pointers and cannot disturb the
    // loop. A moved-from map has no guaranteed contents, hence the clear().
    std::map<int, Pointer> pointers = std::move(pointers_);
    pointers_.clear();
    for (auto& [id, pointer] : pointers) {
        PointerPress press;
        press.pointerId = id;
        press.position = pointer.lastPosition;
        press.pressPosition = pointer.pressPosition;
        pointer.pressed.release(press);
        pointer.dragging.release(press);
    }
    // Queued presses would otherwise still be sent once the block ends.
    scripted_.clear();
    automationHolds_.clear();
}

// --- automation ------------------------------------------------------------------------------

Vec2 UiSystem::centreOf(const Object& object) const {
    // An object without a canvas rectangle is aimed at by its transform's position.
    if (auto rect = RectTransform::worldRectOf(object)) return rect->center();
    return object.transform().position();
}

// An empty result means the control can be pressed, and `handler` is then the object that takes
// the press, which may be a parent. A single active handler that is not interactable is enough to
// refuse.
std::string UiSystem::checkControl(Object& control, Object*& handler) const {
    if (input_.blocked()) return "input is blocked while a full-screen ad shows";
    if (control.destroyed() || !control.activeInHierarchy()) return control.path() + " is inactive";
    handler = PointerHandler::handlerObjectFor(control);
    if (handler == nullptr) {
        return control.path() +
               " is not a control (no active button, slider, scroll bar or touch "
               "control on it or above it)";
    }
    for (const auto& c : handler->components()) {
        const auto* h = dynamic_cast<const PointerHandler*>(c.get());
        if (h != nullptr && c->isActiveAndEnabled() && !h->interactableNow()) {
            return handler->path() + " is not interactable";
        }
    }
    return {};
}

std::string UiSystem::tap(Object& control) {
    Object* handler = nullptr;
    if (std::string error = checkControl(control, handler); !error.empty()) return error;
    // Automation ids count downwards, so each gesture gets a pointer of its own and several can
    // overlap.
    const int id = nextAutomationPointer_--;
    const Vec2 at = centreOf(control);
    // With waits of 0 and 1 the next beginFrame() sends the press and the one after it the
    // release, so the control is down for a frame in between.
    scripted_.push_back({{PointerEvent::Type::Down, id, at, {}}, control.ref(), 0, true});
    scripted_.push_back({{PointerEvent::Type::Up, id, at, {}}, control.ref(), 1, true});
    return {};
}

std::string UiSystem::press(Object& control) {
    Object* handler = nullptr;
    if (std::string error = checkControl(control, handler); !error.empty()) return error;
    // release() finds a hold by its control alone, so there may be only one for each.
    for (const auto& [held, id] : automationHolds_) {
        if (held.get() == &control) return control.path() + " is already held";
    }
    const int id = nextAutomationPointer_--;
    // The id is kept because the release has to raise the same pointer that went down.
    automationHolds_.emplace_back(control.ref(), id);
    scripted_.push_back(
        {{PointerEvent::Type::Down, id, centreOf(control), {}}, control.ref(), 0, true});
    return {};
}

// Does not ask checkControl(), so a hold can be ended even if the control has since become
// inactive or stopped being interactable.
std::string UiSystem::release(Object& control) {
    auto it = std::find_if(automationHolds_.begin(), automationHolds_.end(),
                           [&](const auto& hold) { return hold.first.get() == &control; });
    if (it == automationHolds_.end()) return control.path() + " is not held";
    const int id = it->second;
    automationHolds_.erase(it);
    scripted_.push_back(
        {{PointerEvent::Type::Up, id, centreOf(control), {}}, control.ref(), 0, true});
    return {};
}

std::string UiSystem::tapAt(Vec2 canvasPoint) {
    if (input_.blocked()) return "input is blocked while a full-screen ad shows";
    // The right and top edges do not belong to the rectangle, so on a canvas that starts at 0 an x
    // of 1920 is refused.
    if (!Canvas::fullRect().contains(canvasPoint)) {
        return "point (" + std::to_string(canvasPoint.x) + ", " + std::to_string(canvasPoint.y) +
               ") is outside the 1920x1080 canvas";
    }
    const int id = nextAutomationPointer_--;
    // Queued without a target or the aimed flag, so the press goes to whatever the raycast finds
    // at the point when it is sent.
    scripted_.push_back({{PointerEvent::Type::Down, id, canvasPoint, {}}, {}, 0});
    scripted_.push_back({{PointerEvent::Type::Up, id, canvasPoint, {}}, {}, 1});
    return {};
}

}  // namespace engine
