/*
 * Runs the frame and owns the trees of objects and the templates. A step advances the clocks, then
 * runs the systems' input, physics steps, Update and routines, and removes objects and loads a
 * pending scene near its end, so destroy and loadScene only ask for work that is done later. New
 * components wait in pendingStart_ for their Start. Copies and scenes are assembled between
 * beginBuild and endBuild, which holds Awake back until awaken is called on the finished tree.
 * Changes to the trees set structureDirty_, so that sceneOrder rebuilds its cached list of
 * components.
 */
#include "engine/core/World.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Template.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {

namespace {
// Rethrowing is the way to get at the type inside an exception_ptr. A null pointer, or a thrown
// value that is not a std::exception, gives the general text.
std::string describeFailure(std::exception_ptr failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
    return "unknown failure";
}
}  // namespace

World::World(const Registry& registry, Prefs& prefs, std::uint64_t seed)
    : World(registry, prefs, std::make_unique<Log>(), seed) {}

World::World(const Registry& registry, Prefs& prefs, Log& log, std::uint64_t seed)
    : World(registry, prefs, std::unique_ptr<Log>(), seed, &log) {}

World::World(const Registry& registry, Prefs& prefs, std::unique_ptr<Log> ownedLog,
             std::uint64_t seed, Log* log)
    : registry_(registry),
      prefs_(prefs),
      random_(seed),
      ownedLog_(std::move(ownedLog)),
      log_(log ? *log : *ownedLog_),
      routines_(time_, [this](Component& owner, std::exception_ptr failure) {
          reportFailure(owner, "in a waiting routine: " + describeFailure(failure));
      }) {}

World::~World() {
    // Coroutine frames go first, since their locals and entries may point at components in the
    // trees. This destructor does not run callOnDestroy.
    routines_.stopEverything();
    // Components may hold handles into each other; release the trees before the systems go.
    roots_.clear();
    templates_.clear();
    systems_.clear();
}

// --- the frame ---------------------------------------------------------------------------

void World::step(float realSeconds) {
    realSeconds = std::max(realSeconds, 0.0f);
    ++time_.frameCount;
    time_.unscaledDeltaTime = realSeconds;
    time_.unscaledTime += realSeconds;
    // With maximumDeltaTime 0.333 and time scale 1, a stall of 1 s adds 1 s to unscaledTime but
    // 0.333 s to time.
    time_.deltaTime = std::min(realSeconds, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;

    for (auto& entry : systems_) entry.system->beginFrame(*this);
    runStartPass();

    physicsAccumulator_ += time_.deltaTime;
    // A small tolerance keeps 0.02 s frames from drifting into a skipped step.
    constexpr double kTolerance = 1e-6;
    // With a 0.02 s step and nothing left over, a 0.05 s frame runs two steps and leaves 0.01 s
    // for the next frame. The time scale is tested again before each step, so a FixedUpdate that
    // sets it to 0 stops the rest at once.
    while (time_.timeScale > 0.0f && physicsAccumulator_ + kTolerance >= time_.fixedDeltaTime) {
        physicsAccumulator_ -= time_.fixedDeltaTime;
        const float frameDelta = time_.deltaTime;
        // Inside the step deltaTime reads as the step length; the frame's own value comes back
        // afterwards for Update and the routines.
        time_.deltaTime = time_.fixedDeltaTime;
        time_.inFixedStep = true;
        runStartPass();
        runFixedUpdates();
        for (auto& entry : systems_) entry.system->physicsStep(*this, time_.fixedDeltaTime);
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
    // The tolerance can let a step run slightly early and leave a tiny debt, such as 0.0199995 -
    // 0.02.
    if (physicsAccumulator_ < 0.0) physicsAccumulator_ = 0.0;

    runStartPass();
    runUpdates();
    routines_.resumeDue();

    // Due removals join the queue that finishRemovals empties, so they finish in this same frame.
    // The scene load follows, once the callbacks of this frame's updates and removals have
    // returned.
    processDelayedRemovals();
    finishRemovals();
    if (pendingScene_) performSceneLoad();
    for (auto& entry : systems_) entry.system->endFrame(*this);
    prefs_.flush();
}

// Holds raw pointers, good only until the next change to the trees, and includes components of
// inactive objects, which forEachStepping filters out.
const std::vector<Component*>& World::sceneOrder() {
    if (structureDirty_) {
        order_.clear();
        forEachObject([&](Object& o) {
            for (const auto& c : o.components()) order_.push_back(c.get());
        });
        structureDirty_ = false;
    }
    return order_;
}

void World::runStartPass() {
    std::vector<Ref<Component>> waiting;
    // Start may make objects of its own; those start in this same pass, after the ones before them.
    while (!pendingStart_.empty()) {
        // Taken out whole, because Start can add to pendingStart_ while the batch is walked.
        std::vector<Ref<Component>> batch = std::move(pendingStart_);
        pendingStart_.clear();
        // Components of objects hidden before their first frame wait here for as long as they are
        // hidden; a pass in which none of them can start has no order to keep.
        const bool anyReady = std::any_of(batch.begin(), batch.end(), [](const Ref<Component>& r) {
            const Component* c = r.get();
            return c != nullptr && !c->destroyed() && !c->started_ && c->isActiveAndEnabled();
        });
        if (anyReady) sortBySceneOrder(batch);
        for (const auto& ref : batch) {
            Component* c = ref.get();
            if (c == nullptr || c->destroyed() || c->started_) continue;
            if (!c->isActiveAndEnabled()) {
                // Kept apart from pendingStart_; put back there at once, it would keep this loop
                // going forever.
                waiting.push_back(ref);
                continue;
            }
            c->started_ = true;
            invoke(*c, [c] { c->Start(); });
        }
    }
    pendingStart_ = std::move(waiting);
}

void World::sortBySceneOrder(std::vector<Ref<Component>>& components) {
    if (components.size() < 2) return;
    const std::vector<Component*>& order = sceneOrder();
    std::unordered_map<const Component*, std::size_t> position;
    position.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) position.emplace(order[i], i);
    const auto rank = [&](const Ref<Component>& ref) {
        auto it = position.find(ref.get());
        // Components outside the scene order go last, and the stable sort keeps them in the order
        // they were queued.
        return it == position.end() ? order.size() : it->second;
    };
    std::stable_sort(
        components.begin(), components.end(),
        [&](const Ref<Component>& a, const Ref<Component>& b) { return rank(a) < rank(b); });
}

void World::runFixedUpdates() {
    forEachStepping([](Component& c) { c.FixedUpdate(); });
}

void World::runUpdates() {
    forEachStepping([](Component& c) { c.Update(); });
}

// Components added by a hook are not in the copy and wait for a later Start pass and walk. A call
// to destroy only marks and queues, so pointers to what it was given stay valid during the walk.
template <class Hook>
void World::forEachStepping(Hook&& hook) {
    // A hook may add or remove objects; walk a copy of the order, kept to spare an allocation.
    stepping_ = sceneOrder();
    for (Component* c : stepping_) {
        if (c->started_ && c->isActiveAndEnabled()) invoke(*c, [&] { hook(*c); });
    }
}

void World::reportFailure(const Component& component, std::string_view what) {
    log_.error(component.describe() + ": " + std::string(what));
}

// Walks the active part of a tree, parents before children, and gives each component its one
// Awake. Does nothing during a build, so whoever builds must call it once the tree is complete.
void World::awaken(Object& root) {
    if (root.isTemplate() || !root.activeInHierarchy() || building_ > 0) return;
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf() || o->destroyed()) continue;
        o->awakened_ = true;
        // Awake may add components or children; walk a snapshot.
        std::vector<std::shared_ptr<Component>> components = o->components();
        for (const auto& c : components) {
            if (c->awoken_) continue;
            // Set before the call, so awakening the same tree again, even from within Awake, does
            // not repeat it.
            c->awoken_ = true;
            pendingStart_.push_back(refTo(c.get()));
            invoke(*c, [&c] { c->Awake(); });
        }
        // Read after the Awake calls, so children they added are walked too. Pushed in reverse so
        // that the first child is popped first.
        const auto& children = o->transform().children_;
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
    }
}

// --- scenes ------------------------------------------------------------------------------

void World::loadScene(int buildIndex) {
    // Only notes the request, which step carries out near the end of the frame; of several calls
    // the last one counts.
    pendingScene_ = buildIndex;
}

bool World::loadSceneNow(int buildIndex) {
    pendingScene_ = buildIndex;
    performSceneLoad();
    return sceneIndex_ == buildIndex && !pendingScene_;
}

void World::performSceneLoad() {
    const int index = *pendingScene_;
    // Cleared before any work, so a loadScene call from the new scene's Awake is kept for the next
    // load.
    pendingScene_.reset();
    // This failure and the next both return before unloadScene, so the running scene stays as it
    // was.
    if (!resolver_) {
        log_.error("cannot load scene " + std::to_string(index) + ": no scene list");
        return;
    }
    std::string error;
    std::unique_ptr<SceneBuilder> builder = resolver_(index, error);
    if (!builder) {
        log_.error("cannot load scene " + std::to_string(index) + ": " + error);
        return;
    }
    prefs_.flush();
    unloadScene();
    // Before the new scene reads its progress: a store that could not be read may read now.
    prefs_.retryReading();
    beginBuild();
    builder->build(*this);
    endBuild();
    sceneIndex_ = index;
    structureDirty_ = true;
    // A copy, because Awake may create roots and so reallocate roots_.
    const std::vector<std::shared_ptr<Object>> roots = roots_;
    for (const auto& root : roots) awaken(*root);
    prefs_.flush();
}

void World::unloadScene() {
    for (auto& entry : systems_) entry.system->sceneUnloading(*this);
    // All objects are marked before the first OnDestroy runs, so each callback sees the whole
    // scene as removed.
    for (const auto& root : roots_) markDestroyed(*root);
    // Keeps the trees alive until this function returns, after roots_ and the queues have been
    // cleared.
    const std::vector<std::shared_ptr<Object>> roots = roots_;
    for (const auto& root : roots) callOnDestroy(*root);
    routines_.stopEverything();
    roots_.clear();
    pendingStart_.clear();
    pendingRemoval_.clear();
    pendingComponentRemoval_.clear();
    delayedRemovals_.clear();
    structureDirty_ = true;
}

// --- objects -----------------------------------------------------------------------------

std::shared_ptr<Object> World::makeObject(std::string name, Transform* parent) {
    // Puts a child into its parent's list, but leaves an object without a parent unlisted: the
    // caller must store it in roots_ or templates_, or it is freed.
    auto object = std::make_shared<Object>(*this, std::move(name));
    if (parent != nullptr) {
        object->isTemplate_ = parent->object().isTemplate();
        object->transform_.parent_ = &parent->object();
        parent->children_.push_back(object);
    }
    structureDirty_ = true;
    return object;
}

Object& World::createObject(std::string name, Transform* parent) {
    auto object = makeObject(std::move(name), parent);
    if (parent == nullptr) roots_.push_back(object);
    if (building_ == 0 && !object->isTemplate()) object->awakened_ = true;
    return *object;
}

Object& World::createTemplate(std::string name) {
    // Kept out of roots_, so the scene walks and searches and the component order do not reach a
    // template.
    auto object = makeObject(std::move(name), nullptr);
    object->isTemplate_ = true;
    templates_.push_back(object);
    return *object;
}

Object* World::findTemplate(std::string_view name) const {
    for (const auto& t : templates_) {
        if (t->name() == name) return t.get();
    }
    return nullptr;
}

void World::clearTemplates() {
    templates_.clear();
}

// Visits inactive objects too, parents first. Children are read after the visit, so ones the
// visitor adds are visited as well.
void World::forEachObject(const std::function<void(Object&)>& visit) const {
    std::vector<Object*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        visit(*o);
        const auto& children = o->transform().children_;
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
    }
}

namespace {
// Depth-first over active objects only, stopping when `visit` returns true.
template <class Visit>
Object* findActive(const std::vector<std::shared_ptr<Object>>& roots, Visit&& visit) {
    std::vector<Object*> stack;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // Skips the whole subtree, as nothing under an inactive object counts as active.
        if (!o->activeSelf()) continue;
        if (visit(*o)) return o;
        const auto& t = o->transform();
        for (std::size_t i = t.childCount(); i-- > 0;) stack.push_back(&t.child(i).object());
    }
    return nullptr;
}
}  // namespace

Object* World::findWithTag(std::string_view tag) const {
    return findActive(roots_, [&](Object& o) { return o.tag() == tag; });
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    findActive(roots_, [&](Object& o) {
        if (o.tag() == tag) found.push_back(&o);
        return false;
    });
    return found;
}

// The first active object down `path` from any of `candidates`. Siblings may share a name, so an
// inactive match or one without the rest of the path does not hide an active one further on.
Object* World::findActivePath(const std::vector<std::shared_ptr<Object>>& candidates,
                              std::string_view path) {
    // For "Arm/Hand" it looks for Arm among the candidates, then for Hand among that object's
    // children, and tries the next Arm if this fails.
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (const auto& candidate : candidates) {
        if (candidate->name() != name || !candidate->activeSelf()) continue;
        if (slash == std::string_view::npos) return candidate.get();
        const std::string_view rest = path.substr(slash + 1);
        if (Object* found = findActivePath(candidate->transform().children_, rest)) return found;
    }
    return nullptr;
}

Object* World::find(std::string_view nameOrPath) const {
    // A bare name matches at any depth, while a path has to begin at a root.
    if (nameOrPath.find('/') == std::string_view::npos) {
        return findActive(roots_, [&](Object& o) { return o.name() == nameOrPath; });
    }
    return findActivePath(roots_, nameOrPath);
}

// --- copies ------------------------------------------------------------------------------

Object& World::copyTree(const Object& original, Transform* parent, CopyMap& map) {
    auto made = makeObject(original.name(), parent);
    // Listed at once, so that copy can drop an unfinished tree by cutting roots_ back to its old
    // length.
    if (parent == nullptr) roots_.push_back(made);
    Object& copy = *made;
    copy.isTemplate_ = false;
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    copy.transform_.localPosition_ = original.transform_.localPosition_;
    copy.transform_.localRotation_ = original.transform_.localRotation_;
    copy.transform_.localScale_ = original.transform_.localScale_;
    for (const auto& source : original.components()) {
        const ClassInfo* info = source->classInfo();
        if (info == nullptr) {
            throw std::logic_error("cannot copy " + source->describe() +
                                   ": its class is not registered");
        }
        auto component = registry_.create(*info);
        component->classInfo_ = info;
        component->enabled_ = source->enabled_;
        // References still point into the original tree here; remapReferences redirects them once
        // every object has its copy.
        for (const auto& field : info->fields) field.copy(*component, *source);
        copy.attach(std::move(component));
    }
    map.emplace_back(&original, &copy);
    for (const auto& child : original.transform().children_) {
        copyTree(*child, &copy.transform_, map);
    }
    return copy;
}

void World::remapReferences(const CopyMap& map) {
    std::unordered_map<const Object*, Object*> lookup(map.begin(), map.end());
    // A reference inside the copied tree moves to the matching copy; one to an object outside it
    // stays. If Arm points to its child Hand and to Player elsewhere, the copied Arm points to the
    // new Hand and the same Player.
    const ObjectRemap remap([&lookup](Object* original) {
        auto it = lookup.find(original);
        return it == lookup.end() ? original : it->second;
    });
    for (const auto& [original, copy] : map) {
        for (const auto& component : copy->components()) {
            for (const auto& field : component->classInfo()->fields) {
                if (isReferenceKind(field.kind)) field.remap(*component, remap);
            }
        }
    }
}

Object& World::copy(const Object& original, Transform* parent) {
    CopyMap map;
    const std::size_t rootCount = roots_.size();
    beginBuild();
    Object* made = nullptr;
    try {
        // Built as a root and parented after, so a copy placed inside its own original is not
        // walked while it is being made.
        made = &copyTree(original, nullptr, map);
    } catch (...) {
        endBuild();
        roots_.resize(rootCount);  // no half-made copy stays in the scene
        structureDirty_ = true;
        throw;
    }
    endBuild();
    // Keeps local values, so the copy sits under the new parent just as the original sits under
    // its own.
    if (parent != nullptr) made->transform().setParent(parent, false);
    remapReferences(map);
    made->setName(original.name() + "(Clone)");
    for (const auto& [source, copyObject] : map) copyObject->awakened_ = true;
    return *made;
}

Object& World::instantiate(const Object& original) {
    Object& made = copy(original, nullptr);
    // The copied local values were relative to the original's parent, if it had one. As a root the
    // copy needs the world values instead, set before awaken so that Awake sees the final place.
    made.transform().setPosition(original.transform().position());
    made.transform().setRotation(original.transform().rotation());
    made.transform().setLocalScale(original.transform().lossyScale());
    made.placedExplicitly_ = true;
    awaken(made);
    return made;
}

Object& World::instantiate(const Object& original, Vec2 position, float rotation,
                           Transform* parent) {
    Object& made = copy(original, nullptr);
    made.transform().setPosition(position);
    made.transform().setRotation(rotation);
    // Keeps the world values: a prototype of scale 1 under a parent of scale 2 ends up with local
    // scale 0.5.
    if (parent != nullptr) made.transform().setParent(parent, true);
    made.placedExplicitly_ = true;
    awaken(made);
    return made;
}

Object& World::instantiate(const Object& original, Transform& parent, bool inWorldSpace) {
    Object& made = copy(original, inWorldSpace ? nullptr : &parent);
    if (inWorldSpace) {
        made.transform().setPosition(original.transform().position());
        made.transform().setRotation(original.transform().rotation());
        made.transform().setParent(&parent, true);
        made.placedExplicitly_ = true;
    }
    awaken(made);
    return made;
}

Object& World::instantiate(const Template& original, Vec2 position, float rotation,
                           Transform* parent) {
    Object* prototype = original.get();
    if (prototype == nullptr) {
        throw MissingReferenceError("copy of an empty template" +
                                    (original.name.empty() ? "" : " @" + original.name));
    }
    return instantiate(*prototype, position, rotation, parent);
}

// --- removal -----------------------------------------------------------------------------

void World::markDestroyed(Object& object) {
    std::vector<Object*> stack{&object};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        for (const auto& child : o->transform().children_) stack.push_back(child.get());
    }
}

void World::destroy(Object& object, float delay) {
    if (object.isTemplate()) {
        log_.warning("refused to remove the template " + object.name());
        return;
    }
    // A second call changes nothing, since the object is already marked, by itself or through a
    // parent.
    if (object.destroyed()) return;
    if (delay > 0.0f) {
        // The object is not marked yet and goes on as before until then. The delay counts scaled
        // time: 2 s asked for at time 10 falls due at 12, and the wait stands still while the time
        // scale is 0.
        delayedRemovals_.push_back({object.ref(), time_.time + delay});
        return;
    }
    markDestroyed(object);
    pendingRemoval_.push_back(object.ref());
}

void World::destroy(Component& component) {
    // The flag keeps a component from being queued twice and getting a second OnDestroy.
    if (component.removing_) return;
    component.removing_ = true;
    pendingComponentRemoval_.push_back(refTo(&component));
}

void World::processDelayedRemovals() {
    if (delayedRemovals_.empty()) return;
    std::vector<DelayedRemoval> waiting;
    std::vector<Object*> due;
    for (auto& removal : delayedRemovals_) {
        Object* o = removal.object.get();
        if (o == nullptr) continue;
        if (time_.time >= removal.at)
            due.push_back(o);
        else
            waiting.push_back(std::move(removal));
    }
    delayedRemovals_ = std::move(waiting);
    for (Object* o : due) destroy(*o);
}

void World::callOnDestroy(Object& object) {
    std::vector<Object*> stack{&object};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->components()) {
            routines_.stopAll(*c);
            // A component that never had its Awake gets no OnDestroy either.
            if (c->awoken_) invoke(*c, [&c] { c->OnDestroy(); });
        }
        const auto& children = o->transform().children_;
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
    }
}

void World::removeObject(Object& object) {
    callOnDestroy(object);
    auto& siblings = object.transform().siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const std::shared_ptr<Object>& o) { return o.get() == &object; });
    // May free the object with its whole subtree, so it must not be used after this.
    if (it != siblings.end()) siblings.erase(it);
    structureDirty_ = true;
}

void World::finishRemovals() {
    // OnDestroy may remove more; keep going until nothing is left.
    while (!pendingRemoval_.empty() || !pendingComponentRemoval_.empty()) {
        // Moved out because OnDestroy may queue more while these are walked; the outer loop picks
        // those up.
        std::vector<Ref<Component>> components = std::move(pendingComponentRemoval_);
        pendingComponentRemoval_.clear();
        for (const auto& ref : components) {
            Component* c = ref.get();
            if (c == nullptr) continue;
            routines_.stopAll(*c);
            if (c->awoken_) invoke(*c, [c] { c->OnDestroy(); });
            auto& list = c->object().components_;
            list.erase(
                std::remove_if(list.begin(), list.end(),
                               [c](const std::shared_ptr<Component>& p) { return p.get() == c; }),
                list.end());
            structureDirty_ = true;
        }
        std::vector<Ref<Object>> objects = std::move(pendingRemoval_);
        pendingRemoval_.clear();
        for (const auto& ref : objects) {
            // Empty when the object was freed with a parent earlier in this batch, so its
            // OnDestroy does not run twice.
            if (Object* o = ref.get()) removeObject(*o);
        }
    }
}

}  // namespace engine
