#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

class Object;

// A UI element's rectangle relative to its parent's, as in Unity: anchors (fractions of the
// parent's rectangle), a pivot (fraction of its own), a size delta and an anchored position
// (the pivot's offset from the anchor point).
//
// On Awake (of a scene object or of a copy), and whenever one of its setters is called, it sets the
// object's local position from the parent's rectangle. Between those, the Transform is the source
// of truth for where the element is: code that moves the transform moves the element, and
// anchoredPosition() reads back from the transform. The size is always derived, so stretched
// anchors follow the parent. Changing a size, anchor or pivot through a setter re-places the
// children by their anchored positions, the way Unity lays them out again.
class RectTransform : public Component {
public:
    void Awake() override;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 anchor);
    void setAnchorMax(Vec2 anchor);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 pivot);
    void setSizeDelta(Vec2 sizeDelta);

    // The pivot's offset from the anchor point, read from the transform.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);

    // Width and height in the parent's units (before any scale).
    Vec2 size() const;
    // In its own space: the corner at (-pivot * size), as Unity's rect.
    UiRect rect() const;
    // Where it is on the canvas (position, pivot and world scale; rotation is ignored).
    UiRect worldRect() const;

    // The canvas rectangle of any UI object: a root canvas's, a RectTransform's, or none.
    static std::optional<UiRect> worldRectOf(const Object& object);
    // The size and pivot an object's children are laid out in (zero size for a plain object).
    static Vec2 layoutSizeOf(const Object& object);
    static Vec2 layoutPivotOf(const Object& object);

    // Draws it after its siblings, so in front of them (a card tapped to the top of a pile).
    void setAsLastSibling();

    static void reflect(ClassBuilder<RectTransform>& c);

private:
    // The local position of the pivot when the anchored position is zero.
    Vec2 anchorReference() const;
    void place(Vec2 anchored);
    // Applies a change of size, anchors or pivot, keeping this element's and its descendants'
    // anchored positions.
    template <class Change>
    void relayout(Change&& change);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    // The scene's value, then the last one placed by a setter (what a copy starts from).
    Vec2 anchoredPosition_;
    // Placed by Awake; before that (a template, an object still being built) setters only
    // change the values that Awake will place it by.
    bool placed_ = false;
};

}  // namespace engine
