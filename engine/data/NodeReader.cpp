/*
 * Builds objects straight from the parser's events, without first holding the file as one JSON
 * value. A stack of frames tells where the parser is: in the scene, in a list of objects, in an
 * object, or in a value being captured. start() pushes frames, finish() closes them, deliver()
 * hands a completed value to the frame waiting for it, and closeObject() has NodeParser turn a
 * description into a node. Children close before their parent, so problems are held until the text
 * is read and paths can be known. An event that returns false ends the parse.
 */
#include "engine/data/NodeReader.hpp"

#include <algorithm>
#include <utility>

#include "engine/data/JsonFile.hpp"

namespace engine {

namespace {

// Reads nothing but the top-level "name" of a file's object.
class NameScan : public nlohmann::json_sax<nlohmann::json> {
public:
    std::optional<std::string> name;
    int depth = 0;
    // True only between the top-level "name" key and its value.
    bool nameNext = false;

    bool value() {
        nameNext = false;
        return true;
    }
    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t& text) override {
        if (nameNext) name = text;
        return value();
    }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override {
        nameNext = false;
        ++depth;
        return true;
    }
    bool key(string_t& key) override {
        // Arrays count towards the depth too, so a "name" in a nested object or inside a list is
        // passed over.
        nameNext = depth == 1 && key == "name";
        return true;
    }
    bool end_object() override {
        --depth;
        return true;
    }
    bool start_array(std::size_t) override {
        // Without this, the inner string of {"name": ["a"]} would be taken for the name.
        nameNext = false;
        ++depth;
        return true;
    }
    bool end_array() override {
        --depth;
        return true;
    }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& e) override {
        stop = JsonFile::stopOf(position, lastToken, e);
        return false;
    }
    JsonFile::Stop stop;
};

}  // namespace

NodeReader::NodeReader(std::string_view text, NodeParser& parser, ValidationReport& report)
    : text_(text), parser_(parser), report_(report) {}

// False when the text does not parse or is not an object. `scene` may then already hold roots read
// before the stop, and held problems are dropped in favour of the one that ended the reading.
bool NodeReader::readScene(std::string_view text, NodeParser& parser, ValidationReport& report,
                           Scene& scene) {
    NodeReader reader(text, parser, report);
    reader.scene_ = &scene;
    Frame top;
    top.kind = Kind::Scene;
    reader.stack_.push_back(std::move(top));
    if (!reader.parse()) return false;
    // An array or a bare number is valid JSON and parses without error, so the kind of the
    // top-level value is tested separately.
    if (!reader.sceneIsObject_) {
        report.error({parser.file(), "", "", "",
                      "expected a scene {\"objects\": [...], \"include\": [...]}", 0, 0});
        return false;
    }
    parser.reportHeld(reader.fileProblems_);
    return true;
}

std::unique_ptr<ObjectNode> NodeReader::readTemplate(std::string_view text, NodeParser& parser,
                                                     ValidationReport& report) {
    NodeReader reader(text, parser, report);
    // The text is treated as a list of one object, so a template takes the same path as the
    // objects of a scene. `single` marks that this list has no brackets in the text and makes
    // messages say "template" rather than "template[0]".
    Frame top;
    top.kind = Kind::List;
    top.single = true;
    top.where = "template";
    top.into = &reader.single_;
    top.problems = &reader.fileProblems_;
    reader.stack_.push_back(std::move(top));
    if (!reader.parse()) return nullptr;
    parser.reportHeld(reader.fileProblems_);
    // Empty when the top-level value was no object or could not be made into one; the reason has
    // just been reported.
    return reader.single_.empty() ? nullptr : std::move(reader.single_.front());
}

// Goes through the whole text even after the name is found, so a syntax error further on is still
// reported. An empty string means that the file has no top-level "name" that is a string; nullopt
// means that it does not parse.
std::optional<std::string> NodeReader::nameIn(std::string_view text, const std::string& displayName,
                                              ValidationReport& report) {
    NameScan scan;
    if (!nlohmann::json::sax_parse(text, &scan)) {
        const auto at = JsonFile::positionOf(text, scan.stop.byte);
        report.error({displayName, "", "", "", scan.stop.message, at.line, at.column});
        return std::nullopt;
    }
    return scan.name ? scan.name : std::optional<std::string>(std::string());
}

// Events carry no position of their own, so both iterators share reached_, where each step notes
// how far the parser has come. It starts at the beginning of the text to be valid before the first
// step.
bool NodeReader::parse() {
    reached_ = text_.data();
    const JsonFile::TrackedChars first(text_.data(), &reached_);
    const JsonFile::TrackedChars last(text_.data() + text_.size(), &reached_);
    const bool parsed = nlohmann::json::sax_parse(first, last, this);
    return parsed && !failed_;
}

// For rules broken inside an event. Reported at once rather than held, since held problems are
// dropped when the parse fails. Handlers return its false, which stops the parser.
bool NodeReader::fail(std::string message) {
    const auto at = JsonFile::positionOf(text_, consumed());
    report_.error({parser_.file(), "", "", "", std::move(message), at.line, at.column});
    failed_ = true;
    return false;
}

bool NodeReader::parse_error(std::size_t position, const std::string& lastToken,
                             const nlohmann::detail::exception& error) {
    const JsonFile::Stop stop = JsonFile::stopOf(position, lastToken, error);
    const auto at = JsonFile::positionOf(text_, stop.byte);
    report_.error({parser_.file(), "", "", "", stop.message, at.line, at.column});
    failed_ = true;
    return false;
}

// The list of a single template is not counted, while a scene's "objects" is.
int NodeReader::listDepth() const {
    int depth = 0;
    for (const Frame& f : stack_) {
        if (f.kind == Kind::List && !f.single) ++depth;
    }
    return depth;
}

bool NodeReader::null() {
    return scalar(nullptr);
}
bool NodeReader::boolean(bool value) {
    return scalar(value);
}
bool NodeReader::number_integer(number_integer_t value) {
    return scalar(value);
}
bool NodeReader::number_unsigned(number_unsigned_t value) {
    return scalar(value);
}
bool NodeReader::number_float(number_float_t value, const string_t&) {
    return scalar(value);
}
bool NodeReader::string(string_t& value) {
    return scalar(std::move(value));
}
bool NodeReader::binary(binary_t& value) {
    return scalar(nlohmann::json::binary(std::move(value)));
}
bool NodeReader::start_object(std::size_t) {
    return start(true);
}
bool NodeReader::start_array(std::size_t) {
    return start(false);
}
bool NodeReader::end_object() {
    return finish(true);
}
bool NodeReader::end_array() {
    return finish(false);
}

// Repeats are caught as the key arrives, because storing the second value would silently replace
// the first.
bool NodeReader::key(string_t& key) {
    Frame& top = stack_.back();
    bool twice = false;
    switch (top.kind) {
        case Kind::Value:
            twice = top.open.back()->contains(key);
            break;
        case Kind::Object:
            // "children" never enters the description, so a flag has to remember it.
            twice = key == "children" ? top.sawChildren : top.description.contains(key);
            if (key == "children") top.sawChildren = true;
            break;
        case Kind::Scene:
            // The scene is not kept as a JSON object that could be asked, so its keys are listed.
            twice = std::find(top.keys.begin(), top.keys.end(), key) != top.keys.end();
            top.keys.push_back(key);
            break;
        case Kind::List:
            break;
    }
    if (twice) return fail(JsonFile::givenTwice(key));
    top.key = std::move(key);
    return true;
}

bool NodeReader::scalar(nlohmann::json value) {
    Frame& top = stack_.back();
    switch (top.kind) {
        case Kind::Value: {
            nlohmann::json& container = *top.open.back();
            if (container.is_array()) {
                container.push_back(std::move(value));
            } else {
                container[top.key] = std::move(value);
            }
            return true;
        }
        case Kind::Scene:
            if (!top.opened) {
                top.opened = true;  // a scalar where the scene should be
                return true;
            }
            deliver(std::move(value));
            return true;
        case Kind::List:
            ++top.count;
            deliver(std::move(value));
            return true;
        case Kind::Object:
            deliver(std::move(value));
            return true;
    }
    return true;
}

bool NodeReader::start(bool object) {
    // Up to 512 containers may be open at once; the 513th is refused before anything is made for
    // it.
    if (depth_ >= JsonFile::kMaxDepth) return fail(JsonFile::tooDeep());
    ++depth_;
    Frame& top = stack_.back();
    const auto capture = [this](bool isObject) {
        Frame value;
        value.kind = Kind::Value;
        value.value = isObject ? nlohmann::json::object() : nlohmann::json::array();
        stack_.push_back(std::move(value));
        // Taken after the push, since the address of the local frame's value would be lost when
        // that frame is moved onto the stack.
        stack_.back().open.push_back(&stack_.back().value);
    };
    // A skipped value is still captured, so its start and end events stay paired and a repeated
    // key inside it is still refused. `dropped` then keeps finish() from delivering it.
    const auto skip = [this, &capture](bool isObject) {
        capture(isObject);
        stack_.back().dropped = true;
    };
    switch (top.kind) {
        case Kind::Value: {
            nlohmann::json& container = *top.open.back();
            nlohmann::json made = object ? nlohmann::json::object() : nlohmann::json::array();
            nlohmann::json* at = nullptr;
            if (container.is_array()) {
                // The pointer to the new element stays good, because this array gets no further
                // element until that one is closed.
                container.push_back(std::move(made));
                at = &container.back();
            } else {
                // The container is stored under its key as it opens, so keys read inside it may
                // overwrite top.key.
                at = &(container[top.key] = std::move(made));
            }
            top.open.push_back(at);
            return true;
        }
        case Kind::Scene:
            if (!top.opened) {
                top.opened = true;
                sceneIsObject_ = object;
                if (!object) skip(false);
                return true;
            }
            if (top.key == "objects" && !object) {
                scene_->roots.clear();
                Frame list;
                list.kind = Kind::List;
                list.where = "objects";
                list.into = &scene_->roots;
                list.problems = &fileProblems_;
                stack_.push_back(std::move(list));
            } else if (top.key == "objects" || top.key == "include") {
                capture(object);
            } else {
                // The report has to come before the skip: deliver() looks at the top frame, which
                // must still be the scene.
                deliver(nullptr);
                skip(object);
            }
            return true;
        case Kind::List: {
            // Counted on opening, so the third entry has count 3 and is called "objects[2]".
            // Entries that are not objects count too, which keeps the numbers in step with the
            // text.
            ++top.count;
            if (!object) {
                capture(false);
                return true;
            }
            Frame described;
            described.kind = Kind::Object;
            described.where =
                top.single ? top.where : top.where + "[" + std::to_string(top.count - 1) + "]";
            described.description = nlohmann::json::object();
            // The real node can be made only when all keys are known, and "children" may come
            // before "name" or "template". Until then the draft is the parent that children and
            // their problems point to.
            described.draft = std::make_unique<ObjectNode>();
            described.draft->parent = top.parent;
            stack_.push_back(std::move(described));
            return true;
        }
        case Kind::Object:
            if (top.key == "children" && !object) {
                top.children.clear();
                top.childProblems.clear();
                // In a scene, "objects" is the first list, so an object on level 100 sees a depth
                // of 100 and its children are refused, even an empty list.
                if (listDepth() >= NodeParser::kMaxDepth) {
                    top.childProblems.push_back(
                        {top.draft.get(),
                         {parser_.file(), "", "", "children", NodeParser::tooDeep(), 0, 0}});
                    skip(false);
                    return true;
                }
                Frame list;
                list.kind = Kind::List;
                list.where = "children";
                list.parent = top.draft.get();
                // Children wait in this object's frame. The new list points into it, so the frame
                // must stay at its address while the list is open.
                list.into = &top.children;
                list.problems = &top.childProblems;
                stack_.push_back(std::move(list));
            } else {
                capture(object);
            }
            return true;
    }
    return true;
}

bool NodeReader::finish(bool object) {
    --depth_;
    Frame& top = stack_.back();
    switch (top.kind) {
        case Kind::Value:
            top.open.pop_back();
            if (top.open.empty()) {
                // Taken out first, because pop_back() destroys the frame; deliver() then finds the
                // frame that was waiting for the value.
                nlohmann::json value = std::move(top.value);
                const bool dropped = top.dropped;
                stack_.pop_back();
                if (!dropped) deliver(std::move(value));
            }
            return true;
        case Kind::Scene:
        case Kind::List:
            if (!(top.kind == Kind::List && top.single)) stack_.pop_back();
            return true;
        case Kind::Object:
            closeObject();
            return true;
    }
    (void)object;
    return true;
}

// Handles values that are complete. An object or list of objects that was read through its own
// frame does not come here.
void NodeReader::deliver(nlohmann::json value) {
    Frame& top = stack_.back();
    switch (top.kind) {
        case Kind::Scene:
            if (top.key == "objects") {
                scene_->roots.clear();
                parser_.holdProblems(&fileProblems_);
                parser_.error(nullptr, "", "objects", NodeParser::notAList(value));
                parser_.holdProblems(nullptr);
            } else if (top.key == "include") {
                // Stored as it stands, whatever its kind.
                scene_->include = std::move(value);
            } else {
                fileProblems_.push_back(
                    {nullptr,
                     {parser_.file(), "", "", top.key,
                      "unknown key in a scene file (expected objects, include)", 0, 0}});
            }
            return;
        case Kind::List: {
            const std::string where =
                top.single ? top.where : top.where + "[" + std::to_string(top.count - 1) + "]";
            top.problems->push_back(
                {top.parent,
                 {parser_.file(), "", "", where, NodeParser::notAnObject(value), 0, 0}});
            return;
        }
        case Kind::Object:
            if (top.key == "children") {
                top.children.clear();
                top.childProblems.clear();
                top.childProblems.push_back(
                    {top.draft.get(),
                     {parser_.file(), "", "", "children", NodeParser::notAList(value), 0, 0}});
            } else {
                top.description[top.key] = std::move(value);
            }
            return;
        case Kind::Value:
            return;
    }
}

void NodeReader::closeObject() {
    // Moving the frame leaves the draft at its address, which the children and held problems still
    // use.
    Frame described = std::move(stack_.back());
    stack_.pop_back();
    Frame& list = stack_.back();
    parser_.holdProblems(list.problems);
    std::unique_ptr<ObjectNode> node =
        parser_.describe(described.description, list.parent, described.where);
    parser_.holdProblems(nullptr);
    // A description that could not be made takes its children and their problems with it.
    if (!node) return;
    // Added after the children a template copy already has. Each still points to the draft, which
    // is destroyed when this function ends.
    for (auto& child : described.children) {
        child->parent = node.get();
        node->children.push_back(std::move(child));
    }
    for (NodeParser::Held& held : described.childProblems) {
        // Problems set against a child keep their node; those set against the draft must move to
        // the real one before the draft goes.
        if (held.node == described.draft.get()) held.node = node.get();
        list.problems->push_back(std::move(held));
    }
    // Only the owning pointer moves, so held problems can go on pointing at the node.
    list.into->push_back(std::move(node));
}

}  // namespace engine
