#pragma once

#include "engine/core/Ref.hpp"
#include "game/run/LeftDrifter.hpp"

namespace engine {
class Collider2D;
}

namespace game {

class AdManager;

// An advertising board drifting left: running into it shows the board's video advertisement
// and ends the run without the record rule.
class AdboardControl : public LeftDrifter {
public:
    static void reflect(engine::ClassBuilder<AdboardControl>& c);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void thehappens();

private:
    engine::Ref<AdManager> _adm;
};

}  // namespace game
