/*
 * Checks one JSON description at a time and fills an ObjectNode from it. describe() makes a plain
 * object or hands over to placement(), which clones a template and applies overrides() to the
 * copy. Both pass the simple keys to property() and the component list to components(), which
 * calls fields() for the values. A bad key or entry is reported and skipped while its neighbours
 * are still read, so one pass can find many problems. Problems go through problem(), which reports
 * them at once or holds them for reportHeld().
 */
#include "engine/data/NodeParser.hpp"

#include "engine/data/JsonText.hpp"
#include "engine/data/ReferenceText.hpp"
#include "engine/data/TemplateCatalog.hpp"
#include "engine/reflect/Binding.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {

namespace {

std::string shown(const nlohmann::json& value) {
    return JsonText::brief(value);
}

bool isVector(const nlohmann::json& v) {
    return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number();
}

// An empty result means the name can be used. The same check serves a new object's "name" and a
// rename by a placement or an override.
std::string nameProblem(const nlohmann::json& value) {
    if (!value.is_string()) return "expected a name, got " + shown(value);
    const std::string name = value.get<std::string>();
    if (name.empty()) return "a name cannot be empty";
    if (name.find_first_of("/#") != std::string::npos) {
        return "name \"" + name + "\" contains '/' or '#', which reference paths use";
    }
    return "";
}

// Binding strings are parsed here so that the message can say why one fails. A binding that is not
// a string is judged by its shape, like the other kinds.
std::string elementProblem(const FieldInfo& field, const nlohmann::json& value) {
    if (field.kind == FieldKind::Binding && value.is_string()) {
        std::string why;
        if (!Binding::parse(value.get<std::string>(), &why)) {
            return "binding \"" + value.get<std::string>() + "\": " + why;
        }
        return "";
    }
    const std::string expected = checkValueShape(field.kind, value);
    return expected.empty() ? "" : "expected " + expected + ", got " + shown(value);
}

constexpr const char* kObjectKeys =
    "name, tag, layer, active, position, rotation, scale, components, children";
constexpr const char* kPlacementKeys =
    "template, name, tag, layer, active, position, rotation, scale, overrides, components, "
    "children";

}  // namespace

// `sources`, `report` and `usedTemplates` are kept by reference and must outlive the parser. The
// file name is shared instead, so components and values can carry it on after the parser is gone.
NodeParser::NodeParser(const ContentSources& sources, ValidationReport& report, std::string file,
                       std::set<std::string>& usedTemplates)
    : sources_(sources),
      report_(report),
      file_(std::make_shared<const std::string>(std::move(file))),
      usedTemplates_(usedTemplates) {}

// A list stops at its first bad element: for a list of numbers, [1, "x", "y"] gives one problem,
// for element [1]. An empty list has no element to fail and fits.
std::string NodeParser::shapeProblem(const FieldInfo& field, const nlohmann::json& value) {
    if (!field.isList) return elementProblem(field, value);
    if (!value.is_array())
        return "expected a list of " + std::string(fieldKindName(field.kind)) + ", got " +
               shown(value);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string problem = elementProblem(field, value[i]);
        if (!problem.empty()) return "element [" + std::to_string(i) + "]: " + problem;
    }
    return "";
}

// While problems are held, the node is kept as a pointer and no path is worked out, because its
// parents may not be in place yet. With a null node, whatever the caller wrote in `object` stays;
// overrides() uses this to show the path it was given.
void NodeParser::problem(const ObjectNode* node, ValidationReport::Problem problem) {
    if (held_ != nullptr) {
        held_->push_back({node, std::move(problem)});
        return;
    }
    if (node != nullptr) problem.object = node->path();
    report_.error(std::move(problem));
}

void NodeParser::error(const ObjectNode* node, std::string component, std::string field,
                       std::string message) {
    problem(node, {*file_, "", std::move(component), std::move(field), std::move(message), 0, 0});
}

// The nodes are plain pointers, so the objects must still be alive at this call. The list is left
// empty, so calling again reports nothing twice.
void NodeParser::reportHeld(std::vector<Held>& held) {
    for (Held& h : held) {
        if (h.node != nullptr) h.problem.object = h.node->path();
        report_.error(std::move(h.problem));
    }
    held.clear();
}

std::string NodeParser::notAnObject(const nlohmann::json& value) {
    return "expected an object {\"name\": ...}, got " + shown(value);
}

std::string NodeParser::notAList(const nlohmann::json& value) {
    return "expected a list of objects, got " + shown(value);
}

std::string NodeParser::tooDeep() {
    return "objects nest deeper than " + std::to_string(kMaxDepth) + " levels";
}

// Null means that no object could be made: the description is not an object, or its template could
// not be had. Other problems are reported and still give a node, so callers cannot take a node as
// a sign that all was well.
std::unique_ptr<ObjectNode> NodeParser::describe(nlohmann::json& description, ObjectNode* parent,
                                                 const std::string& where) {
    if (!description.is_object()) {
        error(parent, "", where, notAnObject(description));
        return nullptr;
    }
    // Tested before the name, since a placement may leave "name" out and keep the one from its
    // template.
    if (description.contains("template")) return placement(description, parent, where);
    auto node = std::make_unique<ObjectNode>();
    node->parent = parent;
    const auto name = description.find("name");
    const std::string bad =
        name == description.end() ? "an object needs a \"name\"" : nameProblem(*name);
    if (!bad.empty()) {
        error(parent, "", where, bad);
        node->name = "(" + where + ")";
    } else {
        node->name = name->get<std::string>();
    }
    for (const auto& [key, value] : description.items()) {
        if (key == "components" || key == "children" || key == "name") continue;
        // Property::Bad needs no message here, because property() has already given one.
        if (property(*node, key, value) == Property::NotOne) {
            error(node.get(), "", "", "unknown key \"" + key + "\" (expected " + kObjectKeys + ")");
        }
    }
    if (const auto list = description.find("components"); list != description.end())
        components(*node, *list);
    return node;
}

std::unique_ptr<ObjectNode> NodeParser::placement(nlohmann::json& description, ObjectNode* parent,
                                                  const std::string& where) {
    const auto& reference = description["template"];
    // A lone "@" is refused too: "@Door" has a name after the sign, "Door", which is what the
    // catalog is asked for.
    if (!reference.is_string() || reference.get<std::string>().size() < 2 ||
        reference.get<std::string>()[0] != '@') {
        error(parent, "", where,
              "\"template\" must name a template \"@Name\", got " + shown(reference));
        return nullptr;
    }
    const std::string name = reference.get<std::string>().substr(1);
    // Noted before the lookup, so a template that is named but cannot be read is recorded as used
    // as well.
    usedTemplates_.insert(name);
    std::string why;
    const auto prototype = sources_.templates.get(name, why);
    if (!prototype || !prototype->root) {
        error(parent, "", where, why.empty() ? "template @" + name + " cannot be read" : why);
        return nullptr;
    }
    // The catalog's tree serves as a pattern for other placements, so all changes below are made
    // to this copy.
    auto node = prototype->root->clone(parent);
    // Overrides must come first. Their paths use the names the template gave, which "name" below
    // could change, and an index such as #Class[1] counts only the template's components, not
    // those appended at the end. The order also lets a "position" in the placement win over one
    // that an override gives the root.
    if (const auto list = description.find("overrides"); list != description.end()) {
        overrides(*list, {node.get()}, "template @" + name);
    }
    for (const auto& [key, value] : description.items()) {
        if (key == "template" || key == "overrides" || key == "components" || key == "children") {
            continue;
        }
        if (property(*node, key, value) == Property::NotOne) {
            error(node.get(), "", "",
                  "unknown key \"" + key + "\" in a template placement (expected " +
                      kPlacementKeys + ")");
        }
    }
    if (const auto list = description.find("components"); list != description.end())
        components(*node, *list);
    return node;
}

// Sets one plain property. NotOne leaves an unknown key for the caller to report, since the keys
// allowed differ from place to place. Bad has been reported and leaves the node's value as it was,
// so a template copy keeps the template's value.
NodeParser::Property NodeParser::property(ObjectNode& node, const std::string& key,
                                          const nlohmann::json& value) {
    auto bad = [&](const std::string& message) {
        error(&node, "", key, message);
        return Property::Bad;
    };
    if (key == "name") {
        const std::string problem = nameProblem(value);
        if (!problem.empty()) return bad(problem);
        node.name = value.get<std::string>();
    } else if (key == "tag") {
        if (!value.is_string() || value.get<std::string>().empty()) {
            return bad("expected a tag name, got " + shown(value));
        }
        node.tag = value.get<std::string>();
    } else if (key == "layer") {
        // A value such as 3.0 is not an integer here and is refused. The range is tested on 64
        // bits, before narrowing to int: 4294967296 is refused, where its low 32 bits alone would
        // pass as layer 0.
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
            value.get<std::int64_t>() > 31) {
            return bad("bad layer " + shown(value) + ": expected a whole number 0..31");
        }
        node.layer = value.get<int>();
    } else if (key == "active") {
        if (!value.is_boolean()) return bad("expected true or false, got " + shown(value));
        node.active = value.get<bool>();
    } else if (key == "position" || key == "scale") {
        if (!isVector(value)) return bad("expected a vector [x, y], got " + shown(value));
        const Vec2 v{value[0].get<float>(), value[1].get<float>()};
        (key == "position" ? node.position : node.scale) = v;
    } else if (key == "rotation") {
        if (!value.is_number()) return bad("expected degrees, got " + shown(value));
        node.rotation = value.get<float>();
    } else {
        return Property::NotOne;
    }
    return Property::Set;
}

// Appends to the components the node already has; a template copy keeps its own in front. An entry
// without a known class adds nothing, while one with a bad key or field is still added.
void NodeParser::components(ObjectNode& node, nlohmann::json& list) {
    if (!list.is_array()) {
        error(&node, "", "components", "expected a list of components, got " + shown(list));
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto& description = list[i];
        const std::string where = "components[" + std::to_string(i) + "]";
        // contains() goes first, because the [] lookup on a JSON object that can be changed would
        // insert a null "type".
        if (!description.is_object() || !description.contains("type") ||
            !description["type"].is_string()) {
            error(&node, "", where, "expected {\"type\": \"Class\", \"fields\": {...}}");
            continue;
        }
        const std::string type = description["type"].get<std::string>();
        const ClassInfo* info = sources_.registry.find(type);
        if (info == nullptr) {
            error(&node, type, "", "unknown component class \"" + type + "\"");
            continue;
        }
        ObjectNode::Component component;
        component.info = info;
        component.file = file_;
        node.components.push_back(std::move(component));
        // The position in the node, not in `list`: on a template copy with two components, list
        // entry 0 gets index 2. Entries skipped above shift it as well.
        const std::size_t index = node.components.size() - 1;
        for (const auto& [key, value] : description.items()) {
            if (key == "type" || key == "fields") continue;
            if (key == "enabled" && value.is_boolean()) {
                node.components[index].enabled = value.get<bool>();
            } else if (key == "enabled") {
                error(&node, node.componentLabel(index), key,
                      "expected true or false, got " + shown(value));
            } else {
                error(
                    &node, node.componentLabel(index), "",
                    "unknown key \"" + key + "\" in a component (expected type, enabled, fields)");
            }
        }
        if (const auto values = description.find("fields"); values != description.end()) {
            fields(node, index, *values);
        }
    }
}

// Values that fit are moved out of `values`, so the same JSON cannot be applied a second time.
// `index` must be a position in node.components.
void NodeParser::fields(ObjectNode& node, std::size_t index, nlohmann::json& values) {
    if (!values.is_object()) {
        error(&node, node.componentLabel(index), "fields",
              "expected {\"field\": value}, got " + shown(values));
        return;
    }
    ObjectNode::Component& component = node.components[index];
    for (auto it = values.begin(); it != values.end(); ++it) {
        const std::string& name = it.key();
        nlohmann::json& value = it.value();
        const FieldInfo* field = component.info->field(name);
        if (field == nullptr) {
            error(&node, node.componentLabel(index), name,
                  "unknown field of " + component.info->name);
            continue;
        }
        // The check comes before the move because its message shows the value. A field that fails
        // keeps what the component held before, such as the template's value.
        const std::string problem = shapeProblem(*field, value);
        if (!problem.empty()) {
            error(&node, node.componentLabel(index), name, problem);
            continue;
        }
        // The value carries its own file name, since an override may set it from another file than
        // the one that declared the component.
        component.set({field, std::move(value), file_, false, {}});
        // A component copied from a template may arrive marked as checked, which no longer holds
        // once a value has changed.
        component.checked = false;
    }
}

void NodeParser::overrides(nlohmann::json& overrides, const std::vector<ObjectNode*>& roots,
                           const std::string& owner) {
    if (!overrides.is_object()) {
        error(nullptr, "", "overrides",
              "expected {\"path\": {...}} for " + owner + ", got " + shown(overrides));
        return;
    }
    // `values` points into the JSON passed in, so nothing may be added to or removed from that
    // object between the two loops. `component` is -1 for the object itself, otherwise a position
    // in its component list.
    struct Target {
        ObjectNode* node;
        int component;
        nlohmann::json* values;
    };
    // Every path is found before any is applied, so renaming one object does not hide another.
    std::vector<Target> targets;
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string& key = it.key();
        nlohmann::json& values = it.value();
        std::string why;
        const auto reference = ReferenceText::parse(key, &why);
        if (!reference) {
            // The key is shown as written, because no path could be read from it.
            problem(nullptr, {*file_, key, "", "", "override path: " + why, 0, 0});
            continue;
        }
        bool ambiguous = false;
        std::string missing;
        ObjectNode* node = ObjectNode::find(roots, reference->path, ambiguous, missing);
        if (node == nullptr) {
            problem(nullptr,
                    {*file_, reference->path, reference->className, "",
                     "override path not found in " + owner + " (no \"" + missing + "\")", 0, 0});
            continue;
        }
        int component = -1;
        if (reference->hasComponent()) {
            // A class the registry does not know leaves `component` at -1 and ends in the same
            // report as a class the object lacks.
            const ClassInfo* info = sources_.registry.find(reference->className);
            std::size_t seen = 0;
            for (std::size_t i = 0; info != nullptr && i < node->components.size(); ++i) {
                // `seen` grows only on a match. For #Sprite[1] on components Sprite, Body, Sprite,
                // the first match compares 0 with 1 and goes on, Body is passed over, and the
                // third compares 1 with 1, so `component` becomes 2.
                if (node->components[i].isA(*info) && seen++ == reference->index) {
                    component = int(i);
                    break;
                }
            }
            if (component < 0) {
                problem(nullptr,
                        {*file_, reference->path, reference->className, "",
                         "override path not found in " + owner + " (the object has no " +
                             reference->className + "[" + std::to_string(reference->index) + "])",
                         0, 0});
                continue;
            }
        }
        if (!values.is_object()) {
            problem(nullptr, {*file_, key, "", "",
                              "expected {\"field\": value}, got " + shown(values), 0, 0});
            continue;
        }
        targets.push_back({node, component, &values});
    }
    for (const Target& target : targets) {
        if (target.component >= 0) {
            fields(*target.node, std::size_t(target.component), *target.values);
            continue;
        }
        // "components" and "children" are not plain properties, so an override that tries to add
        // either is reported as unknown.
        for (const auto& [key, value] : target.values->items()) {
            if (property(*target.node, key, value) == Property::NotOne) {
                error(target.node, "", key,
                      "unknown object property (expected name, tag, layer, active, position, "
                      "rotation, scale)");
            }
        }
    }
}

}  // namespace engine
