/*
 * Scrolls a content rectangle inside a view rectangle by shifting the content's transform. The
 * scroll position is not stored: it is worked out from the two world rectangles when needed.
 * Drags, wheel steps, bar changes and position setters end in moveContentTo(), and
 * syncScrollbars() carries the result back to the bars. lastContentMin_ remembers the content
 * corner the bars last reflected, which keeps the two directions from feeding each other.
 */
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Scrollbar.hpp"

namespace engine {

void ScrollRect::reflect(ClassBuilder<ScrollRect>& c) {
    c.field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

// Linking lets a bar report its changes to scrollbarMoved(). The first sync is forced because
// lastContentMin_ has recorded nothing yet and could equal the content's corner by chance.
void ScrollRect::Start() {
    if (Scrollbar* bar = horizontalScrollbar.get()) bar->link(this);
    if (Scrollbar* bar = verticalScrollbar.get()) bar->link(this);
    syncScrollbars(true);
}

void ScrollRect::Update() {
    syncScrollbars(false);
}

Object* ScrollRect::clipRoot() const {
    if (const RectTransform* view = viewport.get()) return &view->object();
    return &object();
}

UiRect ScrollRect::viewRect() const {
    return RectTransform::worldRectOf(*clipRoot()).value_or(UiRect{});
}

Vec2 ScrollRect::hiddenSize() const {
    const RectTransform* c = content.get();
    if (c == nullptr) return {};
    const UiRect inner = c->worldRect();
    const UiRect view = viewRect();
    return {std::max(0.0f, inner.width - view.width), std::max(0.0f, inner.height - view.height)};
}

// Position is how far the content's minimum corner lies before the view's, over the hidden length.
// With view.x 100, inner.x -50 and 300 hidden it is 150 / 300 = 0.5; an axis with nothing hidden
// reports 0 and avoids dividing by zero.
Vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content.get();
    if (c == nullptr) return {};
    const UiRect inner = c->worldRect();
    const UiRect view = viewRect();
    const Vec2 hidden = hiddenSize();
    const auto axis = [](float viewMin, float contentMin, float range) {
        return range <= 0.0f ? 0.0f : std::clamp((viewMin - contentMin) / range, 0.0f, 1.0f);
    };
    return {axis(view.x, inner.x, hidden.x), axis(view.y, inner.y, hidden.y)};
}

void ScrollRect::moveContentTo(Vec2 contentMin) {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    // The transform's position need not be the rectangle's minimum corner, so the corner's
    // displacement is added to it.
    const Vec2 shift = contentMin - c->worldRect().min();
    c->transform().setPosition(c->transform().position() + shift);
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    const RectTransform* c = content.get();
    if (c == nullptr) return;
    const UiRect view = viewRect();
    const Vec2 hidden = hiddenSize();
    // Starting from the current corner leaves an axis with nothing hidden where it is. Otherwise
    // this inverts normalizedPosition(): 0.5 of 300 hidden from view.x 100 gives 100 - 150 = -50.
    Vec2 target = c->worldRect().min();
    if (hidden.x > 0.0f) target.x = view.x - std::clamp(position.x, 0.0f, 1.0f) * hidden.x;
    if (hidden.y > 0.0f) target.y = view.y - std::clamp(position.y, 0.0f, 1.0f) * hidden.y;
    moveContentTo(target);
}

void ScrollRect::setHorizontalNormalizedPosition(float position) {
    setNormalizedPosition({position, normalizedPosition().y});
}

void ScrollRect::setVerticalNormalizedPosition(float position) {
    setNormalizedPosition({normalizedPosition().x, position});
}

void ScrollRect::scrollbarMoved(const Scrollbar& bar) {
    const bool isHorizontal = &bar == horizontalScrollbar.get();
    const bool isVertical = &bar == verticalScrollbar.get();
    if (!isHorizontal && !isVertical) return;
    // Read first so the axis this bar does not drive keeps its place.
    Vec2 position = normalizedPosition();
    if (isHorizontal) position.x = bar.value();
    if (isVertical) position.y = bar.value();
    setNormalizedPosition(position);
    // The bar already shows this place; reading it back through floats must not nudge its
    // value off an exact end of the range.
    if (const RectTransform* c = content.get()) lastContentMin_ = c->worldRect().min();
}

void ScrollRect::syncScrollbars(bool force) {
    const RectTransform* c = content.get();
    if (c == nullptr) return;
    const UiRect inner = c->worldRect();
    const UiRect view = viewRect();
    const auto fraction = [](float shown, float total) {
        return total <= 0.0f ? 1.0f : std::clamp(shown / total, 0.0f, 1.0f);
    };
    if (Scrollbar* bar = horizontalScrollbar.get()) bar->setSize(fraction(view.width, inner.width));
    if (Scrollbar* bar = verticalScrollbar.get()) bar->setSize(fraction(view.height, inner.height));
    if (!force && inner.min() == lastContentMin_) return;
    // Recorded before the bars are told, since showScrollPosition() can run onValueChanged
    // bindings and a corner recorded by one of them must not be overwritten with this older one.
    lastContentMin_ = inner.min();
    const Vec2 position = normalizedPosition();
    const Vec2 hidden = hiddenSize();
    if (Scrollbar* bar = horizontalScrollbar.get()) {
        // A bar whose axis has nothing to scroll keeps its value rather than jumping to 0.
        if (hidden.x > 0.0f) bar->showScrollPosition(position.x);
    }
    if (Scrollbar* bar = verticalScrollbar.get()) {
        if (hidden.y > 0.0f) bar->showScrollPosition(position.y);
    }
}

void ScrollRect::pointerDown(const PointerPress& /*press*/) {
    // Drags are measured from this corner and the press point, not step by step, so a pointer that
    // overshoots an end and comes back finds the content under the same spot.
    if (const RectTransform* c = content.get()) dragStartContent_ = c->worldRect().min();
}

void ScrollRect::pointerDrag(const PointerPress& press) {
    if (!isActiveAndEnabled() || content.empty()) return;
    const UiRect view = viewRect();
    const Vec2 hidden = hiddenSize();
    const Vec2 moved = press.position - press.pressPosition;
    Vec2 target = content->worldRect().min();
    if (horizontal && hidden.x > 0.0f) {
        // The corner may run from view.x - hidden.x (far edge in view) to view.x (near edge in
        // view): -200 to 100 for view.x 100 and 300 hidden.
        target.x = std::clamp(dragStartContent_.x + moved.x, view.x - hidden.x, view.x);
    }
    if (vertical && hidden.y > 0.0f) {
        target.y = std::clamp(dragStartContent_.y + moved.y, view.y - hidden.y, view.y);
    }
    moveContentTo(target);
    syncScrollbars(false);
}

void ScrollRect::pointerScroll(Vec2 delta) {
    if (!isActiveAndEnabled() || content.empty()) return;
    const UiRect view = viewRect();
    const Vec2 hidden = hiddenSize();
    Vec2 target = content->worldRect().min();
    // Wheel away from the player shows what is above: the content moves down.
    if (vertical && hidden.y > 0.0f) {
        target.y = std::clamp(target.y - delta.y * scrollSensitivity, view.y - hidden.y, view.y);
    }
    // A view that does not scroll vertically also answers the ordinary wheel sideways: delta (0,
    // 1) at sensitivity 60 moves the content 60 left, while a horizontal delta takes precedence.
    const float sideways = vertical ? delta.x : (delta.x != 0.0f ? delta.x : delta.y);
    if (horizontal && hidden.x > 0.0f) {
        target.x = std::clamp(target.x - sideways * scrollSensitivity, view.x - hidden.x, view.x);
    }
    moveContentTo(target);
    syncScrollbars(false);
}

}  // namespace engine
