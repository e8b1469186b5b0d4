#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// The newcomer's hint in the first run of a fresh store: a card saying that holding jump jumps
// higher and that birds are ducked. It shows while the run runs (a pause hides it), and goes for
// good after `showFor` seconds of running, at the first landing after a jump, or when the run
// ends; the store then remembers it ("HintShown"), so no later run shows it again.
class FirstRunHint : public engine::Component {
public:
    engine::Ref<engine::Object> hint;
    // The player character's body, whose landing after a jump says the player found the jump.
    engine::Ref<engine::Rigidbody2D> player;
    // Real seconds of running.
    float showFor = 6.0f;

    void Start() override;
    void Update() override;

    bool pending() const { return pending_; }

    static void reflect(engine::ClassBuilder<FirstRunHint>& c);

private:
    void show(bool shown);
    void done();

    bool pending_ = false;
    bool jumped_ = false;
    bool falling_ = false;
    float shownFor_ = 0.0f;
};

}  // namespace game
