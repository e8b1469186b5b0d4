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
class ScrollRect;

// A scroll bar: a value from 0 to 1 and a handle `size` long (a fraction of the track) that the
// value moves from the start of the track to its end. Dragging the handle moves it; pressing
// the track beside the handle jumps it there. Every change of value calls onValueChanged with
// the new value, only when it changed, and moves the scroll view it is linked to.
class Scrollbar : public Component, public PointerHandler {
public:
    bool interactable = true;
    Ref<RectTransform> handleRect;
    std::vector<Binding> onValueChanged;

    void Awake() override;

    float value() const { return value_; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float size() const { return size_; }
    void setSize(float size);
    SlideDirection direction() const { return direction_; }

    // Set by a ScrollRect that shows its position on this bar.
    void link(ScrollRect* scrollRect);
    // The scroll view's content moved: show it without moving the content back.
    void showScrollPosition(float value);

    void pointerDown(const PointerPress& press) override;
    void pointerDrag(const PointerPress& press) override;
    bool handlesDrag() const override { return true; }
    bool interactableNow() const override { return interactable; }

    static void reflect(ClassBuilder<Scrollbar>& c);

private:
    bool set(float value, bool notify, bool moveLinked);
    void updateHandle();
    UiRect track() const;
    // Where along the track a point lies, 0..1 from the start.
    float along(Vec2 point) const;
    float valueForHandleStart(float start) const;

    float value_ = 0.0f;
    float size_ = 0.2f;
    SlideDirection direction_ = SlideDirection::BottomToTop;
    Ref<ScrollRect> linked_;
    // Where the handle's start was grabbed, as a fraction of the track.
    float grabOffset_ = 0.0f;
};

}  // namespace engine
