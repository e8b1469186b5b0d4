#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/data/ContentSources.hpp"
#include "engine/data/ObjectNode.hpp"
#include "engine/data/ValidationReport.hpp"

namespace engine {

struct FieldInfo;

// Reads object descriptions of one content file into ObjectNodes and reports, under that file,
// every problem that shows without looking at other objects: unknown keys, classes and fields,
// values of the wrong kind, bad layers. Template placements become copies of the checked template.
// Field values are moved out of the JSON it is given.
class NodeParser {
public:
    NodeParser(const ContentSources& sources, ValidationReport& report, std::string file,
               std::set<std::string>& usedTemplates);

    // A list of descriptions under `parent` (null for roots), appended to `into`; `where` names the
    // list in messages ("objects", "children").
    void objects(nlohmann::json& list, ObjectNode* parent,
                 std::vector<std::unique_ptr<ObjectNode>>& into, const std::string& where);
    std::unique_ptr<ObjectNode> object(nlohmann::json& description, ObjectNode* parent,
                                       const std::string& where);
    // Applies {"Path/To#Class[1]": {"field": value}, "Path/To": {"active": false}} to objects
    // found from `roots`; `owner` names what the paths are looked up in for messages.
    void overrides(nlohmann::json& overrides, const std::vector<ObjectNode*>& roots,
                   const std::string& owner);

    // "" when `value` fits the field, else what is wrong with it.
    static std::string shapeProblem(const FieldInfo& field, const nlohmann::json& value);

private:
    enum class Property { NotOne, Set, Bad };

    Property property(ObjectNode& node, const std::string& key, const nlohmann::json& value);
    std::unique_ptr<ObjectNode> placement(nlohmann::json& description, ObjectNode* parent,
                                          const std::string& where);
    void components(ObjectNode& node, nlohmann::json& list);
    void fields(ObjectNode& node, std::size_t component, nlohmann::json& values);
    void error(const ObjectNode* node, std::string component, std::string field,
               std::string message);

    const ContentSources& sources_;
    ValidationReport& report_;
    ObjectNode::FileName file_;
    std::set<std::string>& usedTemplates_;
    int depth_ = 0;
};

}  // namespace engine
