/*
 * Looks up, names and copies nodes in a tree of content objects. Paths are walked one name at a
 * time, from a list of roots or from a node down through its children, and the reverse walk along
 * parent pointers gives a node's own path. Copying takes two passes: the tree is duplicated while
 * a map from old to new nodes fills, then reference targets inside it are redirected through that
 * map.
 */
#include "engine/data/ObjectNode.hpp"

#include <unordered_map>

#include "engine/reflect/Registry.hpp"

namespace engine {

// The text must match exactly as written in the value; null means no target was recorded for it.
// The pointer is into `targets`, so adding entries there can invalidate it.
const ObjectNode::Target* ObjectNode::Value::target(std::string_view text) const {
    for (const auto& [written, found] : targets) {
        if (written == text) return &found;
    }
    return nullptr;
}

ObjectNode::Value* ObjectNode::Component::value(std::string_view fieldName) {
    for (auto& v : values) {
        if (v.field->name == fieldName) return &v;
    }
    return nullptr;
}

const ObjectNode::Value* ObjectNode::Component::value(std::string_view fieldName) const {
    for (const auto& v : values) {
        if (v.field->name == fieldName) return &v;
    }
    return nullptr;
}

// Keeps one value per field name. A replacement takes over the old value's place, targets
// included, so the order in which fields are later assigned does not change. `v.field` must not be
// null.
void ObjectNode::Component::set(Value v) {
    if (Value* existing = value(v.field->name)) {
        *existing = std::move(v);
    } else {
        values.push_back(std::move(v));
    }
}

bool ObjectNode::Component::isA(const ClassInfo& wanted) const {
    if (info == &wanted) return true;
    // A derived class is recognised by testing its sample instance against `wanted`; without a
    // sample only the exact class matches.
    return info != nullptr && info->sample && wanted.isInstance && wanted.isInstance(*info->sample);
}

std::string ObjectNode::path() const {
    std::string out = name;
    for (const ObjectNode* p = parent; p != nullptr; p = p->parent) out = p->name + "/" + out;
    return out;
}

const ObjectNode* ObjectNode::find(std::string_view rest, bool& ambiguous,
                                   std::string& missing) const {
    // For "Arm/Hand" the first step is "Arm" and `rest` becomes "Hand"; the next step has no slash
    // and empties `rest`, which ends the walk. An empty path therefore gives this node itself.
    const ObjectNode* current = this;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view step = rest.substr(0, slash);
        const ObjectNode* next = nullptr;
        for (const auto& child : current->children) {
            if (child->name != step) continue;
            if (next != nullptr) {
                // The first match stays chosen. The flag is only ever raised here, so the caller
                // must start it at false.
                ambiguous = true;
                break;
            }
            next = child.get();
        }
        if (next == nullptr) {
            missing = current->path() + "/" + std::string(step);
            return nullptr;
        }
        current = next;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return current;
}

ObjectNode* ObjectNode::find(const std::vector<ObjectNode*>& roots, std::string_view path,
                             bool& ambiguous, std::string& missing) {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    ObjectNode* root = nullptr;
    for (ObjectNode* candidate : roots) {
        if (candidate->name != first) continue;
        if (root != nullptr) {
            ambiguous = true;
            break;
        }
        root = candidate;
    }
    if (root == nullptr) {
        // No root matched, so the failing step is the bare first name, without a parent path
        // before it.
        missing = std::string(first);
        return nullptr;
    }
    if (slash == std::string_view::npos) return root;
    return root->find(path.substr(slash + 1), ambiguous, missing);
}

std::string ObjectNode::componentLabel(std::size_t index) const {
    const ClassInfo* info = components[index].info;
    std::size_t same = 0;
    std::size_t total = 0;
    // For classes A, B, A, index 2 finds one earlier A out of two and gives "A[1]", while index 1
    // gives plain "B". `index` must be within `components`.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i].info != info) continue;
        if (i < index) ++same;
        ++total;
    }
    const std::string name = info ? info->name : "?";
    return total > 1 ? name + "[" + std::to_string(same) + "]" : name;
}

namespace {

using CopyMap = std::unordered_map<const ObjectNode*, const ObjectNode*>;

std::unique_ptr<ObjectNode> copyTree(const ObjectNode& original, ObjectNode* parent, CopyMap& map) {
    auto copy = std::make_unique<ObjectNode>();
    copy->name = original.name;
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->active = original.active;
    copy->position = original.position;
    copy->rotation = original.rotation;
    copy->scale = original.scale;
    copy->parent = parent;
    // The copied targets still point at the original nodes here; clone() redirects them
    // afterwards.
    copy->components = original.components;
    map.emplace(&original, copy.get());
    copy->children.reserve(original.children.size());
    for (const auto& child : original.children) {
        copy->children.push_back(copyTree(*child, copy.get(), map));
    }
    return copy;
}

}  // namespace

std::unique_ptr<ObjectNode> ObjectNode::clone(ObjectNode* newParent) const {
    CopyMap map;
    auto copy = copyTree(*this, newParent, map);
    // Runs only once the whole tree is copied, because a target may be a node that comes later in
    // it. Targets outside the tree are not in the map and stay as they are.
    copy->forEach([&](ObjectNode& node) {
        for (auto& component : node.components) {
            for (auto& value : component.values) {
                for (auto& [text, target] : value.targets) {
                    if (auto it = map.find(target.node); it != map.end()) target.node = it->second;
                }
            }
        }
    });
    return copy;
}

}  // namespace engine
