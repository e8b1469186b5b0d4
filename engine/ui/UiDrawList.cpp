/*
 * Flattens the active canvases into one list of drawable items, back to front, and finds the
 * topmost object under a point in it. Each canvas is walked twice: gather() collects button looks
 * and clip rectangles, then visit() uses them to emit items with inherited offset, alpha and clip.
 * gather() must finish first, because a button's graphic or a view's clip root may be visited
 * before its owner. raycast() reads the same list backwards, so what comes last is hit first.
 */
#include "engine/ui/UiDrawList.hpp"

#include <algorithm>
#include <map>

#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiImage.hpp"

namespace engine {

namespace {

template <class T>
T* activeComponent(const Object& object) {
    for (T* c : object.getComponents<T>()) {
        if (c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

struct Walk {
    std::vector<UiDrawItem>& items;
    // Filled per canvas: the looks of buttons' target graphics and the clipped subtrees.
    std::map<const UiImage*, std::pair<ButtonLook, const Object*>> looks;
    std::map<const Object*, UiRect> clips;

    void gather(Object& object) {
        // An inactive or destroyed object hides its whole subtree, here as in visit().
        if (!object.activeSelf() || object.destroyed()) return;
        for (Button* button : object.getComponents<Button>()) {
            if (!button->isActiveAndEnabled()) continue;
            if (const UiImage* graphic = button->graphic()) {
                // If several buttons share a graphic, the last one reached sets its look.
                looks[graphic] = {button->look(), &object};
            }
        }
        for (ScrollRect* view : object.getComponents<ScrollRect>()) {
            if (!view->isActiveAndEnabled()) continue;
            clips[view->clipRoot()] = view->viewRect();
        }
        const Transform& t = object.transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) gather(t.child(i).object());
    }

    // Offset, alpha and clip are passed by value, so a change reaches this object's children but
    // not its siblings. The object is listed before its children, which puts them on top.
    void visit(Object& object, Vec2 offset, float alpha, std::optional<UiRect> clip) {
        if (!object.activeSelf() || object.destroyed()) return;
        if (auto found = clips.find(&object); found != clips.end()) {
            // Nested views show only where their rectangles overlap.
            clip = clip ? clip->intersection(found->second) : found->second;
        }
        // A button's state moves and fades everything it holds, its caption included.
        for (Button* button : object.getComponents<Button>()) {
            if (!button->isActiveAndEnabled()) continue;
            const ButtonLook look = button->look();
            // Nested buttons combine: offsets add, and 0.5 inside 0.5 fades to 0.25.
            offset += look.offset;
            alpha *= look.alpha;
        }
        UiImage* image = activeComponent<UiImage>(object);
        Text* text = activeComponent<Text>(object);
        if (image != nullptr || text != nullptr) {
            // Without a rectangle nothing is listed, but the children are still visited.
            if (auto rect = RectTransform::worldRectOf(object)) {
                UiDrawItem item;
                item.object = &object;
                item.image = image;
                item.text = text;
                item.rect = *rect;
                item.offset = offset;
                item.alpha = alpha;
                item.clip = clip;
                if (auto found = looks.find(image); image != nullptr && found != looks.end()) {
                    const auto& [look, buttonObject] = found->second;
                    item.tint = look.tint;
                    item.selected = look.selected;
                    item.selectedColor = look.selectedColor;
                    item.focused = look.focused;
                    item.focusColor = look.focusColor;
                    // Inside the button it moved with it already; elsewhere it shows the press.
                    const bool inside = &object == buttonObject ||
                                        object.transform().isChildOf(buttonObject->transform());
                    if (!inside) item.offset += look.offset;
                }
                items.push_back(item);
            }
        }
        const Transform& t = object.transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            visit(t.child(i).object(), offset, alpha, clip);
        }
    }
};

// Finds a canvas nested inside another; its contents are reached by the outer canvas's walk, so
// starting there too would list them twice.
bool underAnotherCanvas(const Object& object) {
    for (const Transform* p = object.transform().parent(); p != nullptr; p = p->parent()) {
        if (p->object().getComponent<Canvas>() != nullptr) return true;
    }
    return false;
}

}  // namespace

bool UiDrawItem::raycastTarget() const {
    return (image != nullptr && image->raycastTarget) || (text != nullptr && text->raycastTarget);
}

std::vector<UiDrawItem> UiDrawList::build(const World& world) {
    std::vector<Canvas*> canvases;
    world.forEachObject([&](Object& object) {
        if (underAnotherCanvas(object)) return;
        if (Canvas* canvas = activeComponent<Canvas>(object)) canvases.push_back(canvas);
    });
    // Stable, so canvases with equal sortingOrder keep the order in which the world lists them.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<UiDrawItem> items;
    for (Canvas* canvas : canvases) {
        Walk walk{items, {}, {}};
        walk.gather(canvas->object());
        walk.visit(canvas->object(), {}, 1.0f, std::nullopt);
    }
    return items;
}

// The item's offset plays no part in the test, so a pressed button's shift does not move its hit
// area. A point that hits no target gives null.
Object* UiDrawList::raycast(const std::vector<UiDrawItem>& items, Vec2 point) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->raycastTarget() || !it->rect.contains(point)) continue;
        // Content scrolled out of its view keeps its rectangle, so the clip must reject it.
        if (it->clip && !it->clip->contains(point)) continue;
        return it->object;
    }
    return nullptr;
}

}  // namespace engine
