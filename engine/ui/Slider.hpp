#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/input/PointerHandler.hpp"
#include "engine/reflect/Binding.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/SlideDirection.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

class RectTransform;

// A value between minValue and maxValue shown by a fill and a handle. Pressing or dragging
// along the track sets the value from the pointer. Every change, by the pointer or by code,
// calls onValueChanged with the new value, and only when the value really changed.
// The fill is stretched from the start to the value (its anchors), the handle sits at the
// value inside its parent (the slide area).
class Slider : public Component, public PointerHandler {
public:
    bool interactable = true;
    std::vector<Binding> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    void Awake() override;

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); calls onValueChanged when it
    // changes the value.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void setMinValue(float minValue);
    void setMaxValue(float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);
    SlideDirection direction() const { return direction_; }
    // 0 at the start of the track, 1 at the end.
    float normalizedValue() const;
    void setNormalizedValue(float normalized);

    void pointerDown(const PointerPress& press) override;
    void pointerDrag(const PointerPress& press) override;
    bool handlesDrag() const override { return true; }
    bool interactableNow() const override { return interactable; }

    static void reflect(ClassBuilder<Slider>& c);

private:
    float clampValue(float value) const;
    bool set(float value, bool notify);
    void updateVisuals();
    UiRect track() const;
    void setFromPointer(Vec2 point);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    SlideDirection direction_ = SlideDirection::LeftToRight;
};

}  // namespace engine
