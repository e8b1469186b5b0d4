#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {

class Animator;

// One parameter of an animator, made bindable: bindings call operations without arguments, so a
// button that fires "winning" names this component rather than the animator.
class AnimatorParameter : public Component {
public:
    // Empty: the Animator on this object.
    Ref<Animator> animator;
    std::string parameter;

    void SetTrigger();
    void ResetTrigger();
    void SetTrue();
    void SetFalse();
    void Toggle();

    static void reflect(ClassBuilder<AnimatorParameter>& c);

private:
    Animator* target() const;
};

}  // namespace engine
