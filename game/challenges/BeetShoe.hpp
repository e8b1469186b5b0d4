#pragma once

#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "game/challenges/PassCounter.hpp"

namespace game {

class GardenChallenge;

// Counts the beets the player jumps over, for this run and for the runs to come alike.
class BeetShoe : public PassCounter {
public:
    BeetShoe() : PassCounter(false) {}

    engine::Ref<GardenChallenge> _gardenC;

    static void reflect(engine::ClassBuilder<BeetShoe>& c) { PassCounter::reflect(c); }

protected:
    bool findJudge() override;
    bool hasJudge() const override { return !_gardenC.empty(); }
    bool counts(const engine::Object& other) const override;
    void addPass() override;
};

}  // namespace game
