#pragma once

#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "game/challenges/PassCounter.hpp"

namespace game {

class GardenChallenge;

// Counts the robins passing over the player, whatever the player's posture.
class RobinBackpack : public PassCounter {
public:
    RobinBackpack() : PassCounter(false) {}

    engine::Ref<GardenChallenge> _gardenC;

    static void reflect(engine::ClassBuilder<RobinBackpack>& c) { PassCounter::reflect(c); }

protected:
    bool findJudge() override;
    bool hasJudge() const override { return !_gardenC.empty(); }
    bool counts(const engine::Object& other) const override;
    void addPass() override;
};

}  // namespace game
