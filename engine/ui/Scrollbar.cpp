/*
 * Keeps a bar's value and handle size, places the handle by its anchors and turns pointer
 * positions back into values. The value setters go through set(), whose flags decide whether
 * bindings run and whether the linked ScrollRect moves. The view reports its own scrolling through
 * showScrollPosition(), which leaves the content alone and so breaks the circle between the two.
 * pointerDown() must come before pointerDrag(), since it sets the grab offset.
 */
#include "engine/ui/Scrollbar.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace engine {

void Scrollbar::reflect(ClassBuilder<Scrollbar>& c) {
    c.field("interactable", &Scrollbar::interactable)
        .field("value", &Scrollbar::value_)
        .field("size", &Scrollbar::size_)
        .field("direction", &Scrollbar::direction_)
        .field("handleRect", &Scrollbar::handleRect)
        .field("onValueChanged", &Scrollbar::onValueChanged)
        .passesValue()
        .operation("setValue", &Scrollbar::setValue);
}

// Reflected fields bind straight to value_ and size_, bypassing set() and setSize(), so the limits
// are applied here, without calling bindings.
void Scrollbar::Awake() {
    value_ = std::clamp(value_, 0.0f, 1.0f);
    size_ = std::clamp(size_, 0.0f, 1.0f);
    updateHandle();
}

bool Scrollbar::set(float value, bool notify, bool moveLinked) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (clamped == value_) return false;
    value_ = clamped;
    updateHandle();
    // The view scrolls before the bindings run, so they find the content already moved.
    if (moveLinked) {
        if (ScrollRect* view = linked_.get()) view->scrollbarMoved(*this);
    }
    if (notify) {
        // Copied because a binding may change the list while it is being walked.
        const std::vector<Binding> calls = onValueChanged;
        for (const Binding& binding : calls) invokeBinding(world(), binding, value_);
    }
    return true;
}

void Scrollbar::setValue(float value) {
    set(value, true, true);
}
void Scrollbar::setValueWithoutNotify(float value) {
    set(value, false, true);
}
void Scrollbar::showScrollPosition(float value) {
    set(value, true, false);
}

void Scrollbar::setSize(float size) {
    const float clamped = std::clamp(size, 0.0f, 1.0f);
    if (clamped == size_) return;
    size_ = clamped;
    updateHandle();
}

void Scrollbar::link(ScrollRect* scrollRect) {
    linked_ = refTo(scrollRect);
}

void Scrollbar::updateHandle() {
    RectTransform* handle = handleRect.get();
    if (handle == nullptr) return;
    // The value moves the handle over the part of the track its size leaves free: value 0.25 and
    // size 0.2 give 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    float start = value_ * (1.0f - size_);
    if (isReversed(direction_)) start = 1.0f - size_ - start;
    const float end = start + size_;
    if (isVertical(direction_)) {
        handle->setAnchors({0.0f, start}, {1.0f, end});
    } else {
        handle->setAnchors({start, 0.0f}, {end, 1.0f});
    }
}

UiRect Scrollbar::track() const {
    if (const RectTransform* handle = handleRect.get()) {
        if (const Transform* parent = handle->transform().parent()) {
            if (auto r = RectTransform::worldRectOf(parent->object())) return *r;
        }
    }
    return RectTransform::worldRectOf(object()).value_or(UiRect{});
}

float Scrollbar::along(Vec2 point) const {
    const UiRect area = track();
    const bool vertical = isVertical(direction_);
    const float length = vertical ? area.height : area.width;
    if (length <= 0.0f) return 0.0f;
    const float t = vertical ? (point.y - area.y) / length : (point.x - area.x) / length;
    return isReversed(direction_) ? 1.0f - t : t;
}

// Inverse of the start computed in updateHandle(): 0.4 / 0.8 = 0.5 for size 0.2. A full-length
// handle has no room to move, so the value stays.
float Scrollbar::valueForHandleStart(float start) const {
    if (size_ >= 1.0f) return value_;
    return start / (1.0f - size_);
}

void Scrollbar::pointerDown(const PointerPress& press) {
    if (!interactable || !isActiveAndEnabled()) return;
    const float at = along(press.position);
    const float start = value_ * (1.0f - size_);
    // A press on the handle changes no value; it only remembers the grabbed spot so the handle
    // does not jump when dragged.
    if (at >= start && at <= start + size_) {
        grabOffset_ = at - start;
        return;
    }
    // Pressed beside the handle: centre it there and keep dragging from the middle.
    grabOffset_ = size_ * 0.5f;
    setValue(valueForHandleStart(at - grabOffset_));
}

void Scrollbar::pointerDrag(const PointerPress& press) {
    if (!interactable || !isActiveAndEnabled()) return;
    setValue(valueForHandleStart(along(press.position) - grabOffset_));
}

}  // namespace engine
