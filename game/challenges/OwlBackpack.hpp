/*
 * Ties a pass counter that works only while the player ducks to the tundra judge, whose forward
 * declaration leaves the full type to the .cpp, where addPass() needs it.
 */
#pragma once

#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "game/challenges/PassCounter.hpp"

namespace game {

class Tundrachallenge;

// Counts the owls the player ducks under.
class OwlBackpack : public PassCounter {
public:
    OwlBackpack() : PassCounter(true) {}

    engine::Ref<Tundrachallenge> _TC;

    static void reflect(engine::ClassBuilder<OwlBackpack>& c) { PassCounter::reflect(c); }

protected:
    bool findJudge() override;
    bool hasJudge() const override { return !_TC.empty(); }
    bool counts(const engine::Object& other) const override;
    void addPass() override;
};

}  // namespace game
