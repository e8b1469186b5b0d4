/*
 * Resolves the references held in a finished tree of ObjectNodes and reports those that lead
 * nowhere. checkScene or checkTemplate first sets where paths start, then walks the tree depth
 * first; values of reference, audio clip and sprite fields pass from checkValue to resolve, which
 * picks a lookup by field kind. The object, component and binding lookups end in findPath. A
 * failed lookup returns nothing and leaves its reason in `why`, which checkValue reports together
 * with the place. The current members carry that same place to findPath for its ambiguity warning,
 * so they are set before the lookup starts.
 */
#include "engine/data/ReferenceChecker.hpp"

#include "engine/data/ClipCache.hpp"
#include "engine/data/ReferenceText.hpp"
#include "engine/data/SpriteCatalog.hpp"
#include "engine/data/TemplateCatalog.hpp"
#include "engine/reflect/Binding.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {

namespace {

// Null, "" and [] count as left empty. Zero, false and {} are values, so a required number set to
// 0 passes.
bool isEmptyValue(const nlohmann::json& v) {
    return v.is_null() || (v.is_string() && v.get<std::string>().empty()) ||
           (v.is_array() && v.empty());
}

// Adds the part where the search stopped when it differs from the whole path: for "A/B/C" with
// "A/B" missing, the message names both, and for a plain "A" it names the path once.
std::string notFound(const std::string& path, const std::string& missing) {
    std::string message = "object \"" + path + "\" not found";
    if (!missing.empty() && missing != path) message += " (nothing at \"" + missing + "\")";
    return message;
}

std::string operationNames(const ClassInfo& info) {
    if (info.operations.empty()) return "it has none";
    std::string out = "it has ";
    for (std::size_t i = 0; i < info.operations.size(); ++i) {
        out += (i == 0 ? "" : ", ") + info.operations[i].name;
    }
    return out;
}

}  // namespace

ReferenceChecker::ReferenceChecker(const ContentSources& sources, ValidationReport& report,
                                   std::set<std::string>& usedTemplates)
    : sources_(sources), report_(report), usedTemplates_(usedTemplates) {}

// The entries of roots_ point into the nodes themselves, so the roots must stay alive and keep
// their names while the check runs. Clearing templateRoot_ is what makes findPath start from these
// roots.
void ReferenceChecker::checkScene(std::vector<std::unique_ptr<ObjectNode>>& roots) {
    templateRoot_ = nullptr;
    roots_.clear();
    for (const auto& root : roots) {
        // try_emplace leaves an existing entry alone, so the first root of a name is kept while
        // the count grows: two roots called "Owl" give the first one and 2.
        auto [it, added] = roots_.try_emplace(root->name, root.get(), 0);
        ++it->second.second;
    }
    // Starts after the whole map is filled, since a reference may point to a root that comes later
    // in the list.
    for (auto& root : roots) checkNode(*root);
}

// A set templateRoot_ switches findPath to template rules; the root map is emptied so that nothing
// of an earlier scene remains in it.
void ReferenceChecker::checkTemplate(ObjectNode& root) {
    templateRoot_ = &root;
    roots_.clear();
    checkNode(root);
}

void ReferenceChecker::checkNode(ObjectNode& node) {
    for (std::size_t i = 0; i < node.components.size(); ++i) checkComponent(node, i);
    for (auto& child : node.children) checkNode(*child);
}

// Values and required fields are guarded by separate flags. On a repeated pass, a value not yet
// resolved is still looked at, while the required fields of a component already checked are not
// reported again.
void ReferenceChecker::checkComponent(ObjectNode& node, std::size_t index) {
    ObjectNode::Component& component = node.components[index];
    for (auto& value : component.values) checkValue(node, index, value);
    if (component.checked) return;
    component.checked = true;
    for (const FieldInfo& field : component.info->fields) {
        if (!field.required) continue;
        const ObjectNode::Value* value = component.value(field.name);
        // A value that is filled in but fails to resolve is not empty, so it gets the error from
        // checkValue and not this one as well.
        if (value == nullptr || isEmptyValue(value->json)) {
            report_.error({*component.file, node.path(), node.componentLabel(index), field.name,
                           "required field left empty", 0, 0});
        }
    }
}

void ReferenceChecker::checkValue(ObjectNode& node, std::size_t component,
                                  ObjectNode::Value& value) {
    if (value.resolved) return;
    // Set before the lookup, so a reference that fails is also reported once, however often the
    // tree is walked.
    value.resolved = true;
    const FieldInfo& field = *value.field;
    if (!isReferenceKind(field.kind) && field.kind != FieldKind::AudioClip &&
        field.kind != FieldKind::Sprite) {
        return;
    }
    // From here to the end of the method these describe the value in hand. currentFile_ borrows
    // the string owned by value.file, so it must be replaced before that value goes away.
    current_ = &node;
    currentFile_ = value.file.get();
    currentComponent_ = node.componentLabel(component);
    currentField_ = field.name;
    auto visit = [&](const nlohmann::json& element, const std::string& prefix) {
        // An unset slot is no error here; whether the field may stay empty is decided in
        // checkComponent from the value as a whole.
        if (element.is_null() || (element.is_string() && element.get<std::string>().empty())) {
            return;
        }
        // get throws on anything but a string, so this relies on the field's values having the
        // right JSON type by now.
        const std::string text = element.get<std::string>();
        std::string key;
        std::string why;
        const auto target = resolve(field, text, key, why);
        if (!target) {
            report_.error(
                {*value.file, node.path(), currentComponent_, field.name, prefix + why, 0, 0});
            return;
        }
        // Targets are stored under the key that resolve chose, one per key: a list naming the same
        // path twice ends up with a single target.
        if (value.target(key) == nullptr) value.targets.emplace_back(key, *target);
    };
    if (field.isList) {
        // A null value has size 0, so an unset list passes through without a visit.
        for (std::size_t i = 0; i < value.json.size(); ++i) {
            visit(value.json[i], "element [" + std::to_string(i) + "]: ");
        }
    } else {
        visit(value.json, "");
    }
}

std::optional<ObjectNode::Target> ReferenceChecker::resolve(const FieldInfo& field,
                                                            const std::string& text,
                                                            std::string& key, std::string& why) {
    // The text itself is the key unless a case below changes it: templates drop their first
    // character, bindings keep just the reference part.
    key = text;
    switch (field.kind) {
        case FieldKind::Object:
            return objectTarget(text, why);
        case FieldKind::Component:
            return componentTarget(text, &field, why);
        case FieldKind::Binding:
            return bindingTarget(field, text, key, why);
        case FieldKind::Template: {
            // "@Owl" gives the key "Owl". The text has at least one character because checkValue
            // skips empty ones, and substr(1) depends on that. The name is recorded as used before
            // the catalog is asked, so unknown templates enter the set too.
            key = text.substr(1);
            usedTemplates_.insert(key);
            if (!sources_.templates.has(key)) {
                why = "unknown template " + text;
                return std::nullopt;
            }
            ObjectNode::Target target;
            target.templateName = key;
            return target;
        }
        case FieldKind::AudioClip: {
            ObjectNode::Target target;
            target.clip = sources_.clips.get(text, why);
            if (!target.clip) return std::nullopt;
            return target;
        }
        case FieldKind::Sprite: {
            ObjectNode::Target target;
            target.sprite = sources_.sprites.find(text);
            if (!target.sprite) {
                // A sprite that is listed but was rejected gets its own recorded problem as the
                // reason. missedSprite_ is set just for names the catalog does not know at all.
                if (const std::string problem = sources_.sprites.problemOf(text);
                    !problem.empty()) {
                    why = "sprite \"" + text + "\" cannot be used: " + problem;
                    return std::nullopt;
                }
                missedSprite_ = true;
                why = "unknown sprite \"" + text + "\" (not defined in " +
                      sources_.sprites.displayName() + ")";
                return std::nullopt;
            }
            return target;
        }
        default:
            break;
    }
    why = "not a reference";
    return std::nullopt;
}

std::optional<ObjectNode::Target> ReferenceChecker::objectTarget(const std::string& text,
                                                                 std::string& why) {
    std::string bad;
    const auto reference = ReferenceText::parse(text, &bad);
    // A well-formed reference with a "#Class" part is refused as well, since the field wants the
    // object itself. `bad` is empty in that case, so the message ends without a parser reason.
    if (!reference || reference->hasComponent()) {
        why = "\"" + text + "\" is not an object path" + (bad.empty() ? "" : ": " + bad);
        return std::nullopt;
    }
    const ObjectNode* node = findPath(reference->path, why);
    if (node == nullptr) return std::nullopt;
    ObjectNode::Target target;
    target.node = node;
    return target;
}

// Finds the object first, then one of its components: by class and index when the text has
// "#Class", otherwise by what the field takes. A null field means no restriction, which is how
// bindingTarget calls it.
std::optional<ObjectNode::Target> ReferenceChecker::componentTarget(const std::string& text,
                                                                    const FieldInfo* field,
                                                                    std::string& why) {
    std::string bad;
    const auto reference = ReferenceText::parse(text, &bad);
    if (!reference) {
        why = "reference \"" + text + "\": " + bad;
        return std::nullopt;
    }
    const ObjectNode* node = findPath(reference->path, why);
    if (node == nullptr) return std::nullopt;
    // The field's test runs on the class's sample object. With no field, no test or no sample
    // there is nothing to ask, and the class is accepted.
    const auto accepts = [&](const ClassInfo& info) {
        return field == nullptr || !field->acceptsComponent || !info.sample ||
               field->acceptsComponent(*info.sample);
    };
    ObjectNode::Target target;
    target.node = node;
    if (!reference->hasComponent()) {
        // Without a class name the order of the components decides: the first accepted one wins,
        // and with a null field that is simply the first component.
        for (std::size_t i = 0; i < node->components.size(); ++i) {
            if (accepts(*node->components[i].info)) {
                target.component = int(i);
                return target;
            }
        }
        why = "\"" + reference->path + "\" has no component of the class this field takes";
        return std::nullopt;
    }
    const ClassInfo* info = sources_.registry.find(reference->className);
    if (info == nullptr) {
        why = "unknown component class \"" + reference->className + "\" in \"" + text + "\"";
        return std::nullopt;
    }
    std::size_t seen = 0;
    // Counts just the components that match the class. For "Dino#AudioSource[1]" on an object
    // whose second and third components are AudioSources, `seen` is 0 at the first match and 1 at
    // the next, so target.component becomes 2. When the loop runs out, `seen` holds the number of
    // matches for the message below.
    for (std::size_t i = 0; i < node->components.size(); ++i) {
        if (!node->components[i].isA(*info)) continue;
        if (seen++ == reference->index) {
            target.component = int(i);
            break;
        }
    }
    if (target.component < 0) {
        why = "\"" + reference->path + "\" has no " + reference->className;
        if (reference->index > 0) {
            why +=
                "[" + std::to_string(reference->index) + "] (it has " + std::to_string(seen) + ")";
        }
        return std::nullopt;
    }
    // The fit is judged by the class written in the text, not by the class of the component that
    // was found.
    if (!accepts(*info)) {
        why = "\"" + text + "\": a " + reference->className + " does not fit this field";
        return std::nullopt;
    }
    return target;
}

// Splits the binding into a reference and an operation, resolves the reference, then looks for the
// operation on what it found. The key becomes the reference part, so the stored target is looked
// up without the operation name.
std::optional<ObjectNode::Target> ReferenceChecker::bindingTarget(const FieldInfo& field,
                                                                  const std::string& text,
                                                                  std::string& key,
                                                                  std::string& why) {
    const auto parts = Binding::parse(text, &why);
    if (!parts) return std::nullopt;
    key = parts->reference;
    // Setting an object active needs no component, so this form takes a plain object path and
    // skips the operation checks.
    if (parts->setActive) return objectTarget(parts->reference, why);
    auto target = componentTarget(parts->reference, nullptr, why);
    if (!target) return std::nullopt;
    // The index is valid here because componentTarget succeeds only with a component chosen. The
    // operation is sought on that component's own class, which may differ from the class named in
    // the text.
    const ClassInfo& info = *target->node->components[std::size_t(target->component)].info;
    const OperationInfo* operation = info.operation(parts->operation);
    if (operation == nullptr) {
        why = info.name + " has no operation \"" + parts->operation + "\" (" +
              operationNames(info) + ")";
        return std::nullopt;
    }
    // Only this direction is an error: an event that passes a value may still call an operation
    // that takes none.
    if (operation->takesFloat && !field.bindingPassesValue) {
        why = info.name + "." + operation->name + " takes a value, which this event does not pass";
        return std::nullopt;
    }
    return target;
}

// Splits off the first name to choose a starting object, then lets that object search the
// remainder: "Owl/Wing/Tip" starts at "Owl" and looks for "Wing/Tip". Returns null with `why` set
// when an own object is not found.
const ObjectNode* ReferenceChecker::findPath(const std::string& path, std::string& why) {
    bool ambiguous = false;
    std::string missing;
    const ObjectNode* found = nullptr;
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    // front needs a non-empty first name, which ReferenceText::parse ensures by refusing empty
    // paths and a leading slash. The '@' test comes first so that template paths work the same
    // from scenes and from templates.
    if (first.front() == '@') {
        const std::string name = first.substr(1);
        usedTemplates_.insert(name);
        const ObjectNode* root = sources_.templates.tree(name, why);
        if (root == nullptr) return nullptr;
        found = rest.empty() ? root : root->find(rest, ambiguous, missing);
        if (found == nullptr) why = notFound(path, "@" + missing);
    } else if (templateRoot_ != nullptr) {
        if (first != templateRoot_->name) {
            why = "\"" + path + "\" is not an object of template @" + templateRoot_->name +
                  " (a template names its own objects \"" + templateRoot_->name +
                  "/...\" and templates \"@Name\")";
            return nullptr;
        }
        found = rest.empty() ? templateRoot_ : templateRoot_->find(rest, ambiguous, missing);
        if (found == nullptr) why = notFound(path, missing);
    } else {
        const auto root = roots_.find(first);
        if (root == roots_.end()) {
            why = notFound(path, first);
            return nullptr;
        }
        // Several roots of the first name already make the path ambiguous, even when nothing
        // follows it; the same flag is handed to the search below the root.
        ambiguous = root->second.second > 1;
        found =
            rest.empty() ? root->second.first : root->second.first->find(rest, ambiguous, missing);
        if (found == nullptr) why = notFound(path, missing);
    }
    // Ambiguity is a warning and the path still resolves. A path that was not found is left to the
    // caller's error, so it does not get both.
    if (found != nullptr && ambiguous) {
        report_.warning({currentFile_ ? *currentFile_ : "", current_ ? current_->path() : "",
                         currentComponent_, currentField_,
                         "\"" + path +
                             "\" is ambiguous: several objects share a name on the "
                             "way; the first is used",
                         0, 0});
    }
    return found;
}

}  // namespace engine
