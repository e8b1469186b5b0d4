/*
 * Declares a PassCounter that holds the garden judge and overrides how it is found, what counts
 * and where a pass is added.
 */
#pragma once

#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "game/challenges/PassCounter.hpp"

namespace game {

class GardenChallenge;

// Counts the blue jays the player ducks under.
class BlueJayBackPack : public PassCounter {
public:
    // BearShoe and BeetShoe, which count jumps, pass false here; ducking passes true.
    BlueJayBackPack() : PassCounter(true) {}

    engine::Ref<GardenChallenge> _gardenC;

    static void reflect(engine::ClassBuilder<BlueJayBackPack>& c) { PassCounter::reflect(c); }

protected:
    bool findJudge() override;
    bool hasJudge() const override { return !_gardenC.empty(); }
    bool counts(const engine::Object& other) const override;
    void addPass() override;
};

}  // namespace game
