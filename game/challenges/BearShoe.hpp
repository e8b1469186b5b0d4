#pragma once

#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "game/challenges/PassCounter.hpp"

namespace game {

class Tundrachallenge;

// Counts the polar bears, calm or angry, the player jumps over.
class BearShoe : public PassCounter {
public:
    BearShoe() : PassCounter(false) {}

    engine::Ref<Tundrachallenge> _TC;

    static void reflect(engine::ClassBuilder<BearShoe>& c) { PassCounter::reflect(c); }

protected:
    bool findJudge() override;
    bool hasJudge() const override { return !_TC.empty(); }
    bool counts(const engine::Object& other) const override;
    void addPass() override;
};

}  // namespace game
