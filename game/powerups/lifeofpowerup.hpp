#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// Freezes or slows the game for a stretch of real time, then runs it at time scale 1.
class lifeofpowerup : public engine::Component {
public:
    bool waiting = false;

    static void reflect(engine::ClassBuilder<lifeofpowerup>& c);

    // A call while another freeze runs is dropped, not queued.
    void Stop(float duration, float timeScale);
    void Stop(float duration);

private:
    engine::Routine freeze(float duration);
};

}  // namespace game
