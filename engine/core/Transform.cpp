/*
 * Works out world position, rotation and scale by recursion up the parent chain, and edits the
 * tree of objects. No world value is cached, so a change to a parent shows in its descendants at
 * the next read. Ownership sits in the sibling lists, so moving an object means moving its
 * shared_ptr from one list to another and telling the world that its component order is stale.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace engine {

Vec2 Transform::position() const {
    if (parent_ == nullptr) return localPosition_;
    return parent_->transform_.transformPoint(localPosition_);
}

// Scales, rotates, then moves. With position (10, 0), rotation 180 and scale 2, local (1, 0)
// becomes (2, 0), then (-2, 0), then (8, 0).
Vec2 Transform::transformPoint(Vec2 local) const {
    return position() + local.scaled(lossyScale()).rotated(rotation());
}

// Undoes transformPoint in reverse order. An axis with zero scale has no inverse and yields 0
// instead of a division by zero.
Vec2 Transform::inverseTransformPoint(Vec2 world) const {
    const Vec2 scale = lossyScale();
    const Vec2 unrotated = (world - position()).rotated(-rotation());
    return {scale.x == 0.0f ? 0.0f : unrotated.x / scale.x,
            scale.y == 0.0f ? 0.0f : unrotated.y / scale.y};
}

void Transform::setPosition(Vec2 world) {
    localPosition_ = parent_ == nullptr ? world : parent_->transform_.inverseTransformPoint(world);
}

float Transform::rotation() const {
    return parent_ == nullptr ? localRotation_ : parent_->transform_.rotation() + localRotation_;
}

void Transform::setRotation(float degrees) {
    localRotation_ = parent_ == nullptr ? degrees : degrees - parent_->transform_.rotation();
}

Vec2 Transform::lossyScale() const {
    if (parent_ == nullptr) return localScale_;
    return parent_->transform_.lossyScale().scaled(localScale_);
}

void Transform::translate(Vec2 offset) {
    setPosition(position() + offset.rotated(rotation()));
}

Transform* Transform::parent() const {
    return parent_ ? &parent_->transform_ : nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    Object* newParent = parent ? &parent->owner_ : nullptr;
    if (newParent == parent_) return;
    // A cycle would make the walks up the parent chain endless. The check comes before any change,
    // so a throw leaves the tree as it was.
    if (parent != nullptr && (parent == this || parent->isChildOf(*this))) {
        throw std::logic_error("cannot parent " + owner_.path() + " under its own descendant");
    }
    // Read while parent_ is still the old one; after the switch they would give different values.
    const Vec2 worldPosition = position();
    const float worldRotation = rotation();
    const Vec2 worldScale = lossyScale();

    auto& oldList = siblings();
    auto it = std::find_if(oldList.begin(), oldList.end(),
                           [&](const std::shared_ptr<Object>& o) { return o.get() == &owner_; });
    // Holds a reference across the erase, which may drop the last owner of the object.
    std::shared_ptr<Object> self = it != oldList.end() ? *it : owner_.shared_from_this();
    if (it != oldList.end()) oldList.erase(it);

    parent_ = newParent;
    // The result of siblings() follows parent_, so this call now gives the new list.
    auto& newList = siblings();
    newList.push_back(std::move(self));

    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const Vec2 parentScale = parent ? parent->lossyScale() : Vec2{1.0f, 1.0f};
        // World scale 3 under a parent of scale 2 is stored as 1.5.
        localScale_ = {parentScale.x == 0.0f ? worldScale.x : worldScale.x / parentScale.x,
                       parentScale.y == 0.0f ? worldScale.y : worldScale.y / parentScale.y};
    }
    owner_.world().markStructureChanged();
}

Transform& Transform::child(std::size_t index) const {
    if (index >= children_.size()) {
        throw std::out_of_range("child " + std::to_string(index) + " of " + owner_.path());
    }
    return children_[index]->transform_;
}

// Takes the first child that has each name and does not go back to try a namesake. An empty path
// gives this transform itself.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& c : current->children_) {
            if (c->name() == name) {
                next = &c->transform_;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Object* p = parent_; p != nullptr; p = p->transform_.parent_) {
        if (&p->transform_ == &ancestor) return true;
    }
    return false;
}

std::vector<std::shared_ptr<Object>>& Transform::siblings() const {
    return parent_ ? parent_->transform_.children_ : owner_.world().rootListFor(owner_);
}

std::size_t Transform::siblingIndex() const {
    const auto& list = siblings();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &owner_) return i;
    }
    return 0;
}

void Transform::setSiblingIndex(std::size_t index) {
    auto& list = siblings();
    const std::size_t current = siblingIndex();
    if (current >= list.size()) return;
    auto self = list[current];
    list.erase(list.begin() + std::ptrdiff_t(current));
    // Counts positions after the removal: in A, B, C, D, moving A to index 2 gives B, C, A, D.
    // Larger values, such as SIZE_MAX, land at the end.
    index = std::min(index, list.size());
    list.insert(list.begin() + std::ptrdiff_t(index), std::move(self));
    owner_.world().markStructureChanged();
}

void Transform::setAsLastSibling() {
    setSiblingIndex(SIZE_MAX);
}
void Transform::setAsFirstSibling() {
    setSiblingIndex(0);
}

}  // namespace engine
