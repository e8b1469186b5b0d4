#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/ContentSources.hpp"
#include "engine/data/ObjectNode.hpp"
#include "engine/data/ValidationReport.hpp"

namespace engine {

struct FieldInfo;

// The second look at a scene or template, once its whole tree is known: resolves every reference
// (object paths, components, templates, audio clips, sprites, bindings) to its target and checks
// required fields. In a scene, paths start at the scene's roots; in a template they start with
// the template's own name ("Owl/Wing"). "@Name/..." reaches into a template from either.
class ReferenceChecker {
public:
    ReferenceChecker(const ContentSources& sources, ValidationReport& report,
                     std::set<std::string>& usedTemplates);

    void checkScene(std::vector<std::unique_ptr<ObjectNode>>& roots);
    void checkTemplate(ObjectNode& root);
    // Whether a sprite name was looked for and not found (the sprite list's own problems may
    // explain why).
    bool missedSprite() const { return missedSprite_; }

private:
    void checkNode(ObjectNode& node);
    void checkComponent(ObjectNode& node, std::size_t index);
    void checkValue(ObjectNode& node, std::size_t component, ObjectNode::Value& value);
    std::optional<ObjectNode::Target> resolve(const FieldInfo& field, const std::string& text,
                                              std::string& key, std::string& why);
    std::optional<ObjectNode::Target> objectTarget(const std::string& text, std::string& why);
    std::optional<ObjectNode::Target> componentTarget(const std::string& text,
                                                      const FieldInfo* field, std::string& why);
    std::optional<ObjectNode::Target> bindingTarget(const FieldInfo& field, const std::string& text,
                                                    std::string& key, std::string& why);
    const ObjectNode* findPath(const std::string& path, std::string& why);

    const ContentSources& sources_;
    ValidationReport& report_;
    std::set<std::string>& usedTemplates_;
    const ObjectNode* templateRoot_ = nullptr;
    // First root of each name and how many roots share it.
    std::unordered_map<std::string_view, std::pair<const ObjectNode*, int>> roots_;
    const ObjectNode* current_ = nullptr;
    const std::string* currentFile_ = nullptr;
    std::string currentComponent_;
    std::string currentField_;
    bool missedSprite_ = false;
};

}  // namespace engine
