/*
 * Holds a number within a range, shows it through the anchors of a fill and a handle, and sets it
 * from pointer positions. Pointer input becomes a fraction of the track, then a value, and goes
 * through set(), which limits it and, only if it changed, updates the anchors and calls bindings.
 * Range changes pass the current value through set() again. Unlike in Scrollbar, an accepted press
 * takes the value straight to the pointer, with no grab offset.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void Slider::reflect(ClassBuilder<Slider>& c) {
    c.field("interactable", &Slider::interactable)
        .field("minValue", &Slider::minValue_)
        .field("maxValue", &Slider::maxValue_)
        .field("value", &Slider::value_)
        .field("wholeNumbers", &Slider::wholeNumbers_)
        .field("direction", &Slider::direction_)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged)
        .passesValue()
        .operation("setValue", &Slider::setValue);
}

void Slider::Awake() {
    value_ = clampValue(value_);
    updateVisuals();
}

// The limits are ordered first because std::clamp needs low <= high, and minValue_ may exceed
// maxValue_.
float Slider::clampValue(float value) const {
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    float v = std::clamp(value, low, high);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

bool Slider::set(float value, bool notify) {
    const float clamped = clampValue(value);
    if (clamped == value_) return false;
    value_ = clamped;
    updateVisuals();
    if (notify) {
        // A copy lets a binding alter the list during the loop; value_ is read afresh for each
        // call.
        const std::vector<Binding> calls = onValueChanged;
        for (const Binding& binding : calls) invokeBinding(world(), binding, value_);
    }
    return true;
}

void Slider::setValue(float value) {
    set(value, true);
}
void Slider::setValueWithoutNotify(float value) {
    set(value, false);
}

void Slider::setMinValue(float minValue) {
    minValue_ = minValue;
    set(value_, true);
    // set() returns early when the value still fits, yet its place has changed: 5 in 0..10 sits at
    // 0.5, but at about 0.17 once the minimum is 4.
    updateVisuals();
}

void Slider::setMaxValue(float maxValue) {
    maxValue_ = maxValue;
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero; it counts as the start.
    if (maxValue_ == minValue_) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float normalized) {
    setValue(minValue_ + (maxValue_ - minValue_) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::updateVisuals() {
    const float n = normalizedValue();
    const bool vertical = isVertical(direction_);
    const bool reversed = isReversed(direction_);
    const auto along = [vertical](float a, float other) {
        return vertical ? Vec2{other, a} : Vec2{a, other};
    };
    if (RectTransform* fill = fillRect.get()) {
        if (reversed) {
            // Reversed fills grow back from the far end: 0.3 covers 0.7 to 1.
            fill->setAnchors(along(1.0f - n, 0.0f), along(1.0f, 1.0f));
        } else {
            fill->setAnchors(along(0.0f, 0.0f), along(n, 1.0f));
        }
    }
    if (RectTransform* handle = handleRect.get()) {
        const float at = reversed ? 1.0f - n : n;
        handle->setAnchors(along(at, 0.0f), along(at, 1.0f));
    }
}

UiRect Slider::track() const {
    // The handle moves inside its parent (the slide area); without one, the whole slider.
    for (const Ref<RectTransform>& part : {handleRect, fillRect}) {
        // The fill's parent is the second choice, when the handle gives no rectangle.
        if (const RectTransform* p = part.get()) {
            if (const Transform* parent = p->transform().parent()) {
                if (auto r = RectTransform::worldRectOf(parent->object())) return *r;
            }
        }
    }
    return RectTransform::worldRectOf(object()).value_or(UiRect{});
}

void Slider::setFromPointer(Vec2 point) {
    const UiRect area = track();
    const bool vertical = isVertical(direction_);
    const float length = vertical ? area.height : area.width;
    // A track without length has no fraction to take, so the value stays.
    if (length <= 0.0f) return;
    float n = vertical ? (point.y - area.y) / length : (point.x - area.x) / length;
    if (isReversed(direction_)) n = 1.0f - n;
    setNormalizedValue(n);
}

void Slider::pointerDown(const PointerPress& press) {
    if (interactable && isActiveAndEnabled()) setFromPointer(press.position);
}

void Slider::pointerDrag(const PointerPress& press) {
    if (interactable && isActiveAndEnabled()) setFromPointer(press.position);
}

}  // namespace engine
