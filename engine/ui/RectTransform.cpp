/*
 * Works out an element's size and local position from its parent's size and pivot. Sizes are
 * computed on demand up the parent chain, ending at a root canvas or at an object without a
 * RectTransform. place() writes the transform as anchorReference() plus the anchored position, and
 * anchoredPosition() is its inverse. Setters for size, anchors and pivot go through relayout(),
 * which carries the anchored positions of the whole subtree across the change.
 */
#include "engine/ui/RectTransform.hpp"

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

namespace {

bool isRootCanvas(const Object& object) {
    const Canvas* canvas = object.getComponent<Canvas>();
    return canvas != nullptr && canvas->isRoot();
}

void collectPlacements(Object& object, std::vector<std::pair<RectTransform*, Vec2>>& out) {
    if (auto* rect = object.getComponent<RectTransform>()) {
        out.emplace_back(rect, rect->anchoredPosition());
    }
    const Transform& t = object.transform();
    // Goes on through objects that have no RectTransform, so elements below them are collected
    // too.
    for (std::size_t i = 0; i < t.childCount(); ++i) collectPlacements(t.child(i).object(), out);
}

}  // namespace

void RectTransform::reflect(ClassBuilder<RectTransform>& c) {
    c.field("anchorMin", &RectTransform::anchorMin_)
        .field("anchorMax", &RectTransform::anchorMax_)
        .field("pivot", &RectTransform::pivot_)
        .field("sizeDelta", &RectTransform::sizeDelta_)
        .field("anchoredPosition", &RectTransform::anchoredPosition_)
        .operation("SetAsLastSibling", &RectTransform::setAsLastSibling);
}

void RectTransform::setAsLastSibling() {
    transform().setAsLastSibling();
}

void RectTransform::Awake() {
    // Must come before place(), which only stores the value while this is false. It is also set
    // for an explicitly placed copy, whose anchored position is from then on read from its
    // transform.
    placed_ = true;
    // A copy put at a given position keeps it; its children still follow their anchors.
    if (object().placedExplicitly()) return;
    place(anchoredPosition_);
}

Vec2 RectTransform::layoutSizeOf(const Object& object) {
    if (isRootCanvas(object)) return Canvas::fullRect().size();
    if (const auto* rect = object.getComponent<RectTransform>()) return rect->size();
    return {};
}

Vec2 RectTransform::layoutPivotOf(const Object& object) {
    if (isRootCanvas(object)) return {0.5f, 0.5f};
    if (const auto* rect = object.getComponent<RectTransform>()) return rect->pivot();
    // A plain object has zero size, so its children's anchors have no effect and their anchored
    // positions equal their local ones.
    return {0.5f, 0.5f};
}

Vec2 RectTransform::size() const {
    if (isRootCanvas(object())) return Canvas::fullRect().size();
    const Transform* parent = transform().parent();
    const Vec2 parentSize = parent ? layoutSizeOf(parent->object()) : Vec2{};
    // With equal anchors the size is sizeDelta alone. Stretched from 0 to 1 across a 1920 parent,
    // a sizeDelta of -100 gives 1820.
    return parentSize.scaled(anchorMax_ - anchorMin_) + sizeDelta_;
}

UiRect RectTransform::rect() const {
    const Vec2 s = size();
    const Vec2 corner = -(pivot_.scaled(s));
    return {corner.x, corner.y, s.x, s.y};
}

UiRect RectTransform::worldRect() const {
    const Vec2 scale = transform().lossyScale();
    // Absolute values keep the width and height from turning negative when the element is mirrored
    // by a negative scale.
    const Vec2 s = size().scaled({std::fabs(scale.x), std::fabs(scale.y)});
    const Vec2 corner = transform().position() - layoutPivotOf(object()).scaled(s);
    return {corner.x, corner.y, s.x, s.y};
}

std::optional<UiRect> RectTransform::worldRectOf(const Object& object) {
    if (isRootCanvas(object)) {
        const Vec2 centre = object.transform().position();
        return Canvas::fullRect().translated(centre - Canvas::fullRect().center());
    }
    if (const auto* rect = object.getComponent<RectTransform>()) return rect->worldRect();
    return std::nullopt;
}

Vec2 RectTransform::anchorReference() const {
    const Transform* parent = transform().parent();
    if (parent == nullptr) return {};
    const Vec2 parentSize = layoutSizeOf(parent->object());
    const Vec2 parentPivot = layoutPivotOf(parent->object());
    // The anchor point lies between the two anchors at the fraction given by the pivot. With
    // anchors 0 and 1, pivot 0.25 and a 1920 parent whose pivot is 0.5, it is (0.25 - 0.5) * 1920
    // = -480.
    const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_).scaled(pivot_);
    return parentSize.scaled(anchor - parentPivot);
}

Vec2 RectTransform::anchoredPosition() const {
    if (!placed_) return anchoredPosition_;
    return transform().localPosition() - anchorReference();
}

void RectTransform::place(Vec2 anchored) {
    anchoredPosition_ = anchored;
    // A root canvas is positioned by Canvas::Awake, so here its value is only stored.
    if (!placed_ || isRootCanvas(object())) return;
    transform().setLocalPosition(anchorReference() + anchored);
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    place(position);
}

template <class Change>
void RectTransform::relayout(Change&& change) {
    std::vector<std::pair<RectTransform*, Vec2>> placements;
    // Read before the change, because anchoredPosition() subtracts a reference that the change
    // alters. If the reference goes from 960 to 0, an element at local 970 keeps its offset of 10
    // and moves to 10; read afterwards, the offset would come out as 970.
    collectPlacements(object(), placements);
    change();
    for (auto& [rect, anchored] : placements) rect->place(anchored);
}

void RectTransform::setAnchorMin(Vec2 anchor) {
    relayout([&] { anchorMin_ = anchor; });
}

void RectTransform::setAnchorMax(Vec2 anchor) {
    relayout([&] { anchorMax_ = anchor; });
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    // Both anchors change within one pass, so the subtree is collected and placed once.
    relayout([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::setPivot(Vec2 pivot) {
    relayout([&] { pivot_ = pivot; });
}

void RectTransform::setSizeDelta(Vec2 sizeDelta) {
    relayout([&] { sizeDelta_ = sizeDelta; });
}

}  // namespace engine
