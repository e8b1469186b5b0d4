/*
 * Turns checked content nodes into live objects in a world. A build first makes or matches the
 * templates, then creates the scene's objects, and only then assigns field values, so that
 * references can be answered with objects that already exist. The link between the two sides is
 * each node's `made` pointer: creation and matching write it, and the resolver reads it. Since
 * that pointer lives in the nodes themselves, two builds using the same nodes must not overlap.
 */
#include "engine/data/PreparedScene.hpp"

#include "engine/reflect/Registry.hpp"

namespace engine {

namespace {

// Answers the references of one value from the targets found when it was checked.
class BuiltTargets final : public ValueResolver {
public:
    explicit BuiltTargets(World& world) : world_(world) {}

    // Must be called before each value is assigned, since the object, component, clip and sprite
    // look-ups read the targets of this value. The value is not copied and has to outlive its use.
    void use(const ObjectNode::Value& value) { value_ = &value; }

    Object* object(const std::string& path) override {
        const ObjectNode::Target* target = value_->target(path);
        return target && target->node ? target->node->made : nullptr;
    }
    Component* component(const std::string& reference,
                         const std::function<bool(const Component&)>&) override {
        const ObjectNode::Target* target = value_->target(reference);
        Object* owner = target && target->node ? target->node->made : nullptr;
        // An index of -1 means the reference names the object itself, so there is no component to
        // give.
        if (owner == nullptr || target->component < 0) return nullptr;
        const auto& list = owner->components();
        // The index counts the node's components and fits the object because create() attaches
        // them in the same order. An object matched from an earlier build may hold fewer, hence
        // the bounds check.
        const auto index = std::size_t(target->component);
        return index < list.size() ? list[index].get() : nullptr;
    }
    // Asks the world by name instead of reading a target, which works because build() has put the
    // templates in place before any assignment.
    Object* templateObject(const std::string& name) override { return world_.findTemplate(name); }
    std::shared_ptr<const AudioClip> audioClip(const std::string& name) override {
        const ObjectNode::Target* target = value_->target(name);
        return target ? target->clip : nullptr;
    }
    std::shared_ptr<const Sprite> sprite(const std::string& name) override {
        const ObjectNode::Target* target = value_->target(name);
        return target ? target->sprite : nullptr;
    }

private:
    World& world_;
    const ObjectNode::Value* value_ = nullptr;
};

// Pairs the nodes of a template with the objects of the same template already in the world.
void matchExisting(const ObjectNode& node, Object* object) {
    // Written even when `object` is null, which clears whatever an earlier build left in the node.
    node.made = object;
    const std::size_t count = object ? object->transform().childCount() : 0;
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        Object* child = i < count ? &object->transform().child(i).object() : nullptr;
        // A child pairs only when both position and name agree: nodes A, B against objects A, C
        // pair A and leave B null. Passing null on clears the whole subtree below B as well.
        matchExisting(*node.children[i],
                      child && child->name() == node.children[i]->name ? child : nullptr);
    }
}

}  // namespace

PreparedScene::PreparedScene(std::string file, std::vector<std::unique_ptr<ObjectNode>> roots,
                             std::vector<std::shared_ptr<const TemplateNode>> templates)
    : file_(std::move(file)), roots_(std::move(roots)), templates_(std::move(templates)) {}

std::size_t PreparedScene::objectCount() const {
    std::size_t count = 0;
    // Counts the scene's own nodes with their descendants; templates are not included.
    for (const auto& root : roots_) root->forEach([&](const ObjectNode&) { ++count; });
    return count;
}

void PreparedScene::build(World& world) {
    std::vector<const ObjectNode*> freshTemplates;
    for (const auto& description : templates_) {
        if (Object* existing = world.findTemplate(description->name)) {
            // An existing template is only matched, so scene references can reach its parts. It is
            // not added to `freshTemplates`, and its current field values are left alone.
            matchExisting(*description->root, existing);
            continue;
        }
        create(world, *description->root, world.createTemplate(description->root->name));
        freshTemplates.push_back(description->root.get());
    }
    for (const auto& root : roots_) create(world, *root, world.createObject(root->name));
    // Every object exists before any field is set, so references may point forwards.
    for (const ObjectNode* root : freshTemplates) assign(world, *root);
    for (const auto& root : roots_) assign(world, *root);
}

void PreparedScene::create(World& world, const ObjectNode& node, Object& object) const {
    // Set before the children are made, and relied on by assign() and by every reference to this
    // node.
    node.made = &object;
    object.setTag(node.tag);
    object.setLayer(node.layer);
    object.setActive(node.active);
    Transform& transform = object.transform();
    transform.setLocalPosition(node.position);
    transform.setLocalRotation(node.rotation);
    transform.setLocalScale(node.scale);
    for (const auto& description : node.components) {
        // Attach order must follow `node.components`, because both assign() and the resolver find
        // components by index. `info` must not be null.
        auto component = world.registry().create(*description.info);
        component->setEnabled(description.enabled);
        object.attach(std::move(component));
    }
    for (const auto& child : node.children) {
        // Children are created in node order under this transform; matchExisting() later pairs
        // them by that position.
        create(world, *child, world.createObject(child->name, &transform));
    }
}

void PreparedScene::assign(World& world, const ObjectNode& node) const {
    // Without an object there is nothing to assign to, and the children are skipped too.
    if (node.made == nullptr) return;
    Object& object = *node.made;
    BuiltTargets targets(world);
    const auto& components = object.components();
    for (std::size_t i = 0; i < node.components.size() && i < components.size(); ++i) {
        Component& component = *components[i];
        for (const auto& value : node.components[i].values) {
            // Points the resolver at this value's targets before the assignment asks it for any
            // reference.
            targets.use(value);
            // Caught for each value separately, so after a failure is logged the remaining fields,
            // components and children are still assigned.
            try {
                value.field->assign(component, value.json, targets);
            } catch (const std::exception& e) {
                // Checked content does not get here; a game type's own conversion might.
                world.log().error(*value.file + ": " + component.describe() + "." +
                                  value.field->name + ": " + e.what());
            }
        }
    }
    for (const auto& child : node.children) assign(world, *child);
}

}  // namespace engine
