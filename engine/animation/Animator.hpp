#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimationController.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {

class Object;
struct Sprite;

// Plays an animation controller on its object: named bools and triggers pick the state, and the
// state keys child transforms and swaps sprites over scaled time. Properties a state does not key
// go back to the values they had when the animator woke.
class Animator : public Component {
public:
    std::string controller;  // content/animations/<name>.json

    void Awake() override;
    void Update() override;

    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool hasParameter(const std::string& name) const;

    const std::string& currentState() const { return state_; }
    float stateTime() const { return stateTime_; }
    // Jumps to a state at its start.
    void play(const std::string& stateName);
    // Advances by `seconds` (Update does this with the scaled frame time).
    void advance(float seconds);

    // For tests that build a controller in code.
    void setController(std::shared_ptr<const AnimationController> controller);

    static void reflect(ClassBuilder<Animator>& c) { c.field("controller", &Animator::controller); }

private:
    struct Binding {
        std::string target;
        Ref<Object> object;
        AnimationController::Property property;
        float restValue = 0.0f;
        std::shared_ptr<const Sprite> restSprite;
    };

    void bindTracks();
    bool checkParameter(const std::string& name, AnimationController::ParameterKind kind) const;
    bool conditionsHold(const AnimationController::Transition& transition) const;
    void takeTransitions();
    void enter(const std::string& stateName);
    void apply();
    std::shared_ptr<const Sprite> spriteNamed(const std::string& name);

    std::shared_ptr<const AnimationController> controller_;
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
    std::string state_;
    float stateTime_ = 0.0f;
    std::vector<Binding> bindings_;
    std::map<std::string, std::shared_ptr<const Sprite>> sprites_;
    mutable std::set<std::string> missingParameters_;
};

}  // namespace engine
