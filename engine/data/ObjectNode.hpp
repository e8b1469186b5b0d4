#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class AudioClip;
class Object;
struct ClassInfo;
struct FieldInfo;
struct Sprite;

// One object of a scene or template as read from content, before anything exists in a world:
// its properties, its components with their field values, and its children. References in the
// values are resolved to other nodes while the content is checked, so a copy of a template tree
// keeps pointing at its own parts however the copy is renamed.
struct ObjectNode {
    // What one reference text in a value stands for.
    struct Target {
        const ObjectNode* node = nullptr;
        int component = -1;        // index into node->components, -1 for the object itself
        std::string templateName;  // for template fields
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<const Sprite> sprite;
    };

    // The name of a content file, shared by everything read from it.
    using FileName = std::shared_ptr<const std::string>;

    struct Value {
        const FieldInfo* field = nullptr;
        nlohmann::json json;
        FileName file;  // where the value was written
        bool resolved = false;
        std::vector<std::pair<std::string, Target>> targets;

        const Target* target(std::string_view text) const;
    };

    struct Component {
        const ClassInfo* info = nullptr;
        bool enabled = true;
        FileName file;
        bool checked = false;  // already checked as part of a template, and not overridden since
        std::vector<Value> values;

        Value* value(std::string_view fieldName);
        const Value* value(std::string_view fieldName) const;
        void set(Value value);
        // Of the class `wanted` or of one derived from it, as the world's look-ups by class
        // name count components.
        bool isA(const ClassInfo& wanted) const;
    };

    std::string name;
    std::string tag{"Untagged"};
    int layer = 0;
    bool active = true;
    Vec2 position;
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    ObjectNode* parent = nullptr;
    std::vector<Component> components;
    std::vector<std::unique_ptr<ObjectNode>> children;
    // The object made from this node by the build in progress. PreparedScene::build sets it
    // for every node the scene uses before reading any, so a pointer left by an earlier build
    // is never followed.
    mutable Object* made = nullptr;

    std::string path() const;
    // The first descendant along a slash path of names ("Arm/Hand"), as the world's look-ups
    // find it. `ambiguous` is set when a step had several children of that name; `missing`
    // names the step that found nothing.
    const ObjectNode* find(std::string_view path, bool& ambiguous, std::string& missing) const;
    ObjectNode* find(std::string_view path, bool& ambiguous, std::string& missing) {
        return const_cast<ObjectNode*>(std::as_const(*this).find(path, ambiguous, missing));
    }
    // The same from a list of roots, the first step naming a root.
    static ObjectNode* find(const std::vector<ObjectNode*>& roots, std::string_view path,
                            bool& ambiguous, std::string& missing);
    // "Text", or "AudioSource[1]" for the second AudioSource of the node.
    std::string componentLabel(std::size_t index) const;
    // A deep copy under `parent`; targets inside the copied tree point at the copies.
    std::unique_ptr<ObjectNode> clone(ObjectNode* parent) const;

    // Visits this node and its descendants depth-first in order.
    template <class Visit>
    void forEach(Visit&& visit) {
        visit(*this);
        for (auto& child : children) child->forEach(visit);
    }
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit(*this);
        for (const auto& child : children) static_cast<const ObjectNode&>(*child).forEach(visit);
    }
};

}  // namespace engine
