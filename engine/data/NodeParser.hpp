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

// Turns object descriptions of one content file into ObjectNodes and reports, under that file,
// every problem that shows without looking at other objects: unknown keys, classes and fields,
// values of the wrong kind, bad layers. Template placements become copies of the checked template.
// Field values are moved out of the JSON it is given. NodeReader reads the files and their
// children; this class checks each description.
class NodeParser {
public:
    // Deeper trees than any scene needs are refused before they can exhaust the stack.
    static constexpr int kMaxDepth = 100;

    // A problem held back until the file is read: its object's path is worked out then, once
    // every name in the file is known.
    struct Held {
        const ObjectNode* node = nullptr;
        ValidationReport::Problem problem;
    };

    NodeParser(const ContentSources& sources, ValidationReport& report, std::string file,
               std::set<std::string>& usedTemplates);

    const std::string& file() const { return *file_; }
    // Problems go to `into` rather than to the report, until called with null.
    void holdProblems(std::vector<Held>* into) { held_ = into; }
    // Reports held problems with the paths their objects have now.
    void reportHeld(std::vector<Held>& held);
    // A problem of the object `node` (null: of the file, or of the list under `parent`).
    void error(const ObjectNode* node, std::string component, std::string field,
               std::string message);

    // One description, without its children (the reader makes those), under `parent` (null for a
    // root); `where` names it in messages ("objects[2]", "children[0]", "template").
    std::unique_ptr<ObjectNode> describe(nlohmann::json& description, ObjectNode* parent,
                                         const std::string& where);
    // What is said of a value that is not an object description.
    static std::string notAnObject(const nlohmann::json& value);
    static std::string notAList(const nlohmann::json& value);
    static std::string tooDeep();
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
    void problem(const ObjectNode* node, ValidationReport::Problem problem);

    const ContentSources& sources_;
    ValidationReport& report_;
    ObjectNode::FileName file_;
    std::set<std::string>& usedTemplates_;
    std::vector<Held>* held_ = nullptr;
};

}  // namespace engine
