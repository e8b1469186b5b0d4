/*
 * Poses an object and its children from a shared controller. Setting the controller registers its
 * parameters, binds keyed properties to children together with the values found there, and enters
 * the default state. Each advance then tries the transitions, adds the time and writes the pose,
 * in that order. Setters only change the bool and trigger maps; transitions read them on the next
 * advance, and a taken one clears the triggers it names. The pose is worked out afresh from the
 * state's name and time, so a jump to another state needs no cleanup.
 */
#include "engine/animation/Animator.hpp"

#include <cmath>

#include "engine/animation/RenderAssets.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace engine {

using Property = AnimationController::Property;
using ParameterKind = AnimationController::ParameterKind;

// A controller already set in code wins over the name, and is set again here so that bindings and
// rest values are taken from the object as it wakes. With neither, the animator stays idle.
void Animator::Awake() {
    if (controller.empty() || controller_) {
        if (controller_) setController(controller_);
        return;
    }
    RenderAssets* assets = world().system<RenderAssets>();
    if (assets == nullptr) {
        world().log().error(describe() + ": no animations are available in this world");
        return;
    }
    try {
        // Null means this file's failure was reported on an earlier ask, so nothing more is
        // logged.
        if (auto found = assets->animation(controller)) setController(std::move(found));
    } catch (const std::exception& e) {
        world().log().error(describe() + ": " + e.what());
    }
}

// The value must not be null, as it is read at once. Parameters keep a value left from an earlier
// call and otherwise start false. Binding has to come before entering the default state: entering
// writes the pose, and rest values read after it would be animated ones.
void Animator::setController(std::shared_ptr<const AnimationController> value) {
    controller_ = std::move(value);
    bindings_.clear();
    for (auto& [name, kind] : controller_->parameters) {
        if (kind == ParameterKind::Bool)
            bools_.try_emplace(name, false);
        else
            triggers_.try_emplace(name, false);
    }
    bindTracks();
    enter(controller_->defaultState);
}

// Makes one binding per pair of target and property, shared by the states that key it. If two
// states rotate "arm" and a third does not, the single binding lets the third return "arm" to its
// rest rotation. A target that is not found gets no binding, so its tracks are ignored.
void Animator::bindTracks() {
    for (const auto& state : controller_->states) {
        for (const auto& track : state.tracks) {
            const bool known =
                std::any_of(bindings_.begin(), bindings_.end(), [&](const Binding& b) {
                    return b.target == track.target && b.property == track.property;
                });
            if (known) continue;
            Transform* target =
                track.target.empty() ? &transform() : transform().find(track.target);
            if (target == nullptr) {
                world().log().warning(describe() + ": no child '" + track.target + "' to animate");
                continue;
            }
            Binding b{track.target, target->object().ref(), track.property, 0.0f, nullptr};
            switch (track.property) {
                case Property::PositionX:
                    b.restValue = target->localPosition().x;
                    break;
                case Property::PositionY:
                    b.restValue = target->localPosition().y;
                    break;
                case Property::Rotation:
                    b.restValue = target->localRotation();
                    break;
                case Property::ScaleX:
                    b.restValue = target->localScale().x;
                    break;
                case Property::ScaleY:
                    b.restValue = target->localScale().y;
                    break;
                case Property::Sprite:
                    if (auto* r = target->object().getComponent<SpriteRenderer>())
                        b.restSprite = r->sprite;
                    break;
            }
            bindings_.push_back(std::move(b));
        }
    }
}

bool Animator::checkParameter(const std::string& name, ParameterKind kind) const {
    // Without a controller its file has been reported already; game code sets parameters every
    // frame, so each missing one is named once.
    if (!controller_) return false;
    auto it = controller_->parameters.find(name);
    // A name declared with the other kind counts as missing, so setBool on a trigger changes
    // nothing.
    if (it != controller_->parameters.end() && it->second == kind) return true;
    if (missingParameters_.insert(name).second) {
        world().log().warning(describe() + ": no " +
                              (kind == ParameterKind::Bool ? "bool" : "trigger") + " parameter '" +
                              name + "'");
    }
    return false;
}

bool Animator::hasParameter(const std::string& name) const {
    return controller_ && controller_->parameters.count(name) != 0;
}

void Animator::setBool(const std::string& name, bool value) {
    if (checkParameter(name, ParameterKind::Bool)) bools_[name] = value;
}

// A name that was never registered reads as false, without a warning.
bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::setTrigger(const std::string& name) {
    if (checkParameter(name, ParameterKind::Trigger)) triggers_[name] = true;
}

void Animator::resetTrigger(const std::string& name) {
    if (checkParameter(name, ParameterKind::Trigger)) triggers_[name] = false;
}

void Animator::play(const std::string& stateName) {
    if (controller_ && controller_->state(stateName)) {
        enter(stateName);
    } else {
        world().log().warning(describe() + ": no state '" + stateName + "'");
    }
}

void Animator::enter(const std::string& stateName) {
    state_ = stateName;
    stateTime_ = 0.0f;
    apply();
}

// An empty condition list holds. Exit time is compared with the unwrapped time since entry: with a
// duration of 2, an exit time of 0.5 opens the transition at 1 second, and 1.5 would open it at 3
// seconds, halfway through the second loop. Condition names must be declared, since `at` throws
// otherwise.
bool Animator::conditionsHold(const AnimationController::Transition& transition) const {
    for (const auto& condition : transition.conditions) {
        const auto kind = controller_->parameters.at(condition.parameter);
        if (kind == ParameterKind::Bool) {
            if (getBool(condition.parameter) != condition.value) return false;
        } else {
            auto it = triggers_.find(condition.parameter);
            if (it == triggers_.end() || !it->second) return false;
        }
    }
    if (transition.exitTime >= 0.0f) {
        const auto* state = controller_->state(state_);
        if (state == nullptr || stateTime_ < transition.exitTime * state->duration) return false;
    }
    return true;
}

// List order is priority: the first transition that fits is taken, and the return limits each
// advance to one change of state.
void Animator::takeTransitions() {
    for (const auto& transition : controller_->transitions) {
        // "Any" skips the current state, or a bool that stays true would restart it on each
        // advance. A transition that names the same state on both ends does restart it.
        const bool fromHere =
            transition.from == state_ || (transition.from == "Any" && transition.to != state_);
        if (!fromHere || !conditionsHold(transition)) continue;
        // Only the taken transition uses up its triggers. A trigger that no transition consumed
        // stays set for later advances until it is reset.
        for (const auto& condition : transition.conditions) {
            if (controller_->parameters.at(condition.parameter) == ParameterKind::Trigger) {
                triggers_[condition.parameter] = false;
            }
        }
        enter(transition.to);
        return;
    }
}

void Animator::Update() {
    advance(time().deltaTime);
}

// Transitions are judged before the time is added, so an exit time reached in this call takes
// effect in the next. A state entered here still moves on by the full `seconds`.
void Animator::advance(float seconds) {
    if (!controller_) return;
    takeTransitions();
    stateTime_ += seconds;
    apply();
}

std::shared_ptr<const Sprite> Animator::spriteNamed(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    RenderAssets* assets = world().system<RenderAssets>();
    auto sprite = assets ? assets->sprite(name) : nullptr;
    if (!sprite) world().log().warning(describe() + ": no sprite named '" + name + "'");
    // A miss is cached as null too, which keeps the lookup and its warning from repeating each
    // frame.
    sprites_[name] = sprite;
    return sprite;
}

void Animator::apply() {
    const AnimationController::State* state = controller_ ? controller_->state(state_) : nullptr;
    if (state == nullptr) return;
    // At 2.5 seconds with a duration of 1, a looping state samples at 0.5 while a non-looping one
    // holds at 1.
    const float t = state->loop ? std::fmod(stateTime_, state->duration)
                                : std::min(stateTime_, state->duration);
    for (auto& b : bindings_) {
        Object* target = b.object.get();
        if (target == nullptr) continue;
        const AnimationController::Track* track = nullptr;
        // There is no early exit, so the last matching track wins.
        for (const auto& candidate : state->tracks) {
            if (candidate.target == b.target && candidate.property == b.property)
                track = &candidate;
        }
        Transform& tr = target->transform();
        if (b.property == Property::Sprite) {
            if (auto* r = target->getComponent<SpriteRenderer>()) {
                r->sprite = track ? spriteNamed(AnimationController::spriteKeyAt(*track, t).sprite)
                                  : b.restSprite;
            }
            continue;
        }
        const float v = track ? AnimationController::sample(*track, t) : b.restValue;
        // Read again for each binding, because an earlier one may have just written the other axis
        // of the same child.
        Vec2 p = tr.localPosition();
        Vec2 s = tr.localScale();
        switch (b.property) {
            case Property::PositionX:
                tr.setLocalPosition({v, p.y});
                break;
            case Property::PositionY:
                tr.setLocalPosition({p.x, v});
                break;
            case Property::Rotation:
                tr.setLocalRotation(v);
                break;
            case Property::ScaleX:
                tr.setLocalScale({v, s.y});
                break;
            case Property::ScaleY:
                tr.setLocalScale({s.x, v});
                break;
            case Property::Sprite:
                break;
        }
    }
}

}  // namespace engine
