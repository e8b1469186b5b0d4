#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class Reward;

// The world map: a world's button opens once its key "ULW<n>" holds 1. The keys are read again
// every frame, so a world unlocked while the map is open opens at once.
class Warpcontroller : public engine::Component {
public:
    engine::Ref<Reward> rewardz;
    // Index 1 is the garden, index 2 the tundra; index 0 is never enabled.
    std::vector<engine::Ref<engine::Button>> levelbut;
    std::vector<engine::Ref<engine::Text>> _lT;
    std::int32_t unlockWorld1 = 0;
    std::int32_t unlockWorld2 = 0;
    std::int32_t unlockWorld3 = 0;
    std::int32_t unlockWorld4 = 0;
    std::int32_t unlockWorld5 = 0;
    std::int32_t unlockWorld6 = 0;
    std::int32_t unlockWorld7 = 0;
    std::int32_t unlockWorld8 = 0;
    std::int32_t unlockWorld9 = 0;
    std::int32_t unlockWorld10 = 0;

    void Start() override;
    void Update() override;

    void warptoTheValley();
    void warptoWinter();

    static void reflect(engine::ClassBuilder<Warpcontroller>& c);

private:
    std::array<std::int32_t*, 10> worlds();
    void open(std::size_t index);
    void hideCaption(std::size_t index);
    void warp(int scene);
};

}  // namespace game
