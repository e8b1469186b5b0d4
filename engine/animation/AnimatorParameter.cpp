/*
 * Turns calls without arguments into parameter changes on an Animator. Each operation looks up its
 * animator when it runs and does nothing further if there is none; the Animator itself checks the
 * parameter's name and kind.
 */
#include "engine/animation/AnimatorParameter.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace engine {

void AnimatorParameter::reflect(ClassBuilder<AnimatorParameter>& c) {
    c.field("animator", &AnimatorParameter::animator)
        .field("parameter", &AnimatorParameter::parameter)
        .required()
        .operation("SetTrigger", &AnimatorParameter::SetTrigger)
        .operation("ResetTrigger", &AnimatorParameter::ResetTrigger)
        .operation("SetTrue", &AnimatorParameter::SetTrue)
        .operation("SetFalse", &AnimatorParameter::SetFalse)
        .operation("Toggle", &AnimatorParameter::Toggle);
}

// Only an empty reference falls back to this object's own Animator. One that is set but resolves
// to null is logged as an error instead.
Animator* AnimatorParameter::target() const {
    Animator* found = animator.empty() ? getComponent<Animator>() : animator.get();
    if (found == nullptr)
        world().log().error(describe() + ": no animator to set '" + parameter + "' on");
    return found;
}

void AnimatorParameter::SetTrigger() {
    if (Animator* a = target()) a->setTrigger(parameter);
}

void AnimatorParameter::ResetTrigger() {
    if (Animator* a = target()) a->resetTrigger(parameter);
}

void AnimatorParameter::SetTrue() {
    if (Animator* a = target()) a->setBool(parameter, true);
}

void AnimatorParameter::SetFalse() {
    if (Animator* a = target()) a->setBool(parameter, false);
}

// A bool that was never set reads as false, so the first toggle makes it true.
void AnimatorParameter::Toggle() {
    if (Animator* a = target()) a->setBool(parameter, !a->getBool(parameter));
}

}  // namespace engine
