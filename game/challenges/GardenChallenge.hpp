/*
 * Holds the state of the garden's challenges: saved clothing runs, pass counts and the counter
 * objects. WorldChallenge::Update() asks lastChallenge() for the top number and calls judge() for
 * 1 to 21, while other nonzero numbers reach judgeOther().
 */
#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "game/challenges/WorldChallenge.hpp"

namespace game {

// The garden world's challenge judge: its 21 challenges and the bonus notice. The pass counters
// of the garden add to the count fields.
class GardenChallenge : public WorldChallenge {
public:
    static constexpr int kChallenges = 21;
    // Lies above lastChallenge(), so an active challenge of 50 goes to judgeOther() and not to
    // judge().
    static constexpr int kBonus = 50;

    int _raninHT = 0;
    int _raninBoots = 0;
    int _raninAnyShoes = 0;
    int _raninHair = 0;
    int _raningoggles = 0;
    int _raninAnyHeadwear = 0;
    int _raninOutfit = 0;
    int _ranasChef = 0;
    int _ranwithFootWear = 0;
    int _totalHeadwear = 0;
    int _totalBJs = 0;
    int _totalCarrots = 0;
    int _totalBeets = 0;
    int _totalBeets2 = 0;
    // RobinBackpack and RobinShoe both add to this one count.
    int _totalRobins = 0;
    int Bground = 0;
    engine::Ref<engine::Object> BJbackpack;
    engine::Ref<engine::Object> CarrotShoe;
    engine::Ref<engine::Object> BeetShoe;
    engine::Ref<engine::Object> RobinShoe;

    void Start() override;

    static void reflect(engine::ClassBuilder<GardenChallenge>& c);

protected:
    void judge(int n) override;
    int lastChallenge() const override { return kChallenges; }
    void judgeOther(int value) override;

private:
    void nightRun(int n);
    void dressedRun(int n);
    void passCount(int n);
};

}  // namespace game
