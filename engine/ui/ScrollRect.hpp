#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/input/PointerHandler.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

class RectTransform;
class Scrollbar;

// A scroll view: `content` moves inside `viewport` (by default the scroll view's own
// rectangle), which clips it when drawn. Dragging the content scrolls it within its bounds;
// linked scroll bars show the position and size, and moving a bar scrolls the content.
// Normalised positions run 0..1: horizontally 0 shows the content's left edge, vertically 0
// its bottom and 1 its top.
class ScrollRect : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    // Canvas units per wheel step.
    float scrollSensitivity = 60.0f;

    void Start() override;
    // Follows content that grew or moved by code.
    void Update() override;

    UiRect viewRect() const;
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float position);
    void setVerticalNormalizedPosition(float position);
    // The object whose subtree is clipped to viewRect().
    Object* clipRoot() const;

    // Called by a linked bar whose value changed.
    void scrollbarMoved(const Scrollbar& bar);

    void pointerDown(const PointerPress& press) override;
    void pointerDrag(const PointerPress& press) override;
    void pointerScroll(Vec2 delta) override;
    bool handlesDrag() const override { return true; }
    bool handlesScroll() const override { return true; }

    static void reflect(ClassBuilder<ScrollRect>& c);

private:
    // How far the content can move on each axis (0 where it fits).
    Vec2 hiddenSize() const;
    void moveContentTo(Vec2 contentMin);
    // Bar sizes always; bar values when the content moved since the bars last showed it.
    void syncScrollbars(bool force);

    Vec2 dragStartContent_;
    Vec2 lastContentMin_;
};

}  // namespace engine
