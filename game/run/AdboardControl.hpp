#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class Collider2D;
}

namespace game {

class AdManager;

// An advertising board drifting left: running into it shows the board's video advertisement
// and ends the run without the record rule.
class AdboardControl : public engine::Component {
public:
    static constexpr float kLeftEdge = -13.0f;

    float moveSpeed = -5.0f;

    static void reflect(engine::ClassBuilder<AdboardControl>& c);

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void thehappens();

private:
    engine::Ref<AdManager> _adm;
};

}  // namespace game
