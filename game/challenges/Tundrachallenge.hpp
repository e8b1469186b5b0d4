#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "game/challenges/WorldChallenge.hpp"

namespace game {

// The tundra world's challenge judge: its 20 challenges, judged as the garden's are. The pass
// counters of the tundra add to the count fields.
class Tundrachallenge : public WorldChallenge {
public:
    static constexpr int kChallenges = 20;

    int _ranwithWatch = 0;
    int _ranwithHP = 0;
    int _ranwithChain = 0;
    int _raninJeans = 0;
    int _raningoggles = 0;
    int _raninAnyHeadwear = 0;
    int _totalOwls = 0;
    int _totalBears = 0;
    int _totalBirds = 0;
    int _totalEnemies = 0;
    int _totalEnemies2 = 0;
    int _totalOwls2 = 0;
    int _totalDimes = 0;
    engine::Ref<engine::Object> Owlbackpack;
    engine::Ref<engine::Object> BearShoe;
    engine::Ref<engine::Object> OwlShoe;
    engine::Ref<engine::Object> BirdShoe;
    engine::Ref<engine::Object> Enemybackpack;
    engine::Ref<engine::Object> EnemyShoe;
    engine::Ref<engine::Object> BeetShoe;

    void Start() override;

    static void reflect(engine::ClassBuilder<Tundrachallenge>& c);

protected:
    void judge(int n) override;
    int lastChallenge() const override { return kChallenges; }

private:
    void stopInWindow(int n);
    void tenCoins(int n);
    void dressedRun(int n);
    void passCount(int n);

    // The worn headphones, watch and chain, which put themselves on from their own keys.
    int hp_ = 0;
    int watch_ = 0;
    int bling_ = 0;
};

}  // namespace game
