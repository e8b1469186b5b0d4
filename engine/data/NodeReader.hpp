#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/NodeParser.hpp"
#include "engine/data/ObjectNode.hpp"

namespace engine {

// Reads a scene or template file with nlohmann's SAX interface straight into ObjectNodes: no
// document of the whole file is built. Each object description but its children is gathered as
// JSON (its properties, components and overrides, which become the nodes' field values anyway)
// and checked by NodeParser when it closes; its children are read into nodes as they come.
// It keeps JsonFile's rules, with its messages, lines and columns: a file that does not parse,
// nests deeper than JsonFile::kMaxDepth, holds a number beyond a double or gives a key twice in
// one object reports only that.
class NodeReader : public nlohmann::json_sax<nlohmann::json> {
public:
    // A scene file: {"objects": [...], "include": [...]}.
    struct Scene {
        std::vector<std::unique_ptr<ObjectNode>> roots;
        std::optional<nlohmann::json> include;
    };

    // False (reported) when the text is not JSON or not a scene object.
    static bool readScene(std::string_view text, NodeParser& parser, ValidationReport& report,
                          Scene& scene);
    // A template file: one object description. Null when it has none (reported).
    static std::unique_ptr<ObjectNode> readTemplate(std::string_view text, NodeParser& parser,
                                                    ValidationReport& report);
    // The "name" of the object a file holds, reading nothing else into memory; nullopt when the
    // file does not parse (reported) or has none.
    static std::optional<std::string> nameIn(std::string_view text, const std::string& displayName,
                                             ValidationReport& report);

    bool null() override;
    bool boolean(bool value) override;
    bool number_integer(number_integer_t value) override;
    bool number_unsigned(number_unsigned_t value) override;
    bool number_float(number_float_t value, const string_t& text) override;
    bool string(string_t& value) override;
    bool binary(binary_t& value) override;
    bool start_object(std::size_t elements) override;
    bool key(string_t& key) override;
    bool end_object() override;
    bool start_array(std::size_t elements) override;
    bool end_array() override;
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& error) override;

private:
    enum class Kind { Scene, List, Object, Value };
    struct Frame {
        Kind kind = Kind::Value;
        std::string where;
        // List: whose children (null for roots), where its objects and their problems go.
        ObjectNode* parent = nullptr;
        std::vector<std::unique_ptr<ObjectNode>>* into = nullptr;
        std::vector<NodeParser::Held>* problems = nullptr;
        bool single = false;  // a template file's one description
        std::size_t count = 0;
        // Object: a stand-in the children hang from until the node is made.
        std::unique_ptr<ObjectNode> draft;
        nlohmann::json description;
        std::vector<std::unique_ptr<ObjectNode>> children;
        std::vector<NodeParser::Held> childProblems;
        std::string key;
        std::vector<std::string> keys;  // Scene: those given so far
        bool sawChildren = false;
        bool opened = false;  // Scene: its object has begun
        // Value: the JSON being built and its open containers; a skipped value is built (so
        // that it is checked like any other) and dropped.
        nlohmann::json value;
        std::vector<nlohmann::json*> open;
        bool dropped = false;
    };

    NodeReader(std::string_view text, NodeParser& parser, ValidationReport& report);
    bool parse();
    bool scalar(nlohmann::json value);
    bool start(bool object);
    bool finish(bool object);
    // A whole value read for the frame on top.
    void deliver(nlohmann::json value);
    void closeObject();
    int listDepth() const;
    bool fail(std::string message);
    std::size_t consumed() const { return std::size_t(reached_ - text_.data()); }

    std::string_view text_;
    NodeParser& parser_;
    ValidationReport& report_;
    std::deque<Frame> stack_;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<ObjectNode>> single_;
    std::vector<NodeParser::Held> fileProblems_;
    bool sceneIsObject_ = false;
    bool failed_ = false;
    int depth_ = 0;
    // How far the parser has read, for the position of problems found on the way.
    const char* reached_ = nullptr;
};

}  // namespace engine
