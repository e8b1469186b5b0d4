#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

class AdManager;
class Reward;
class justclick;

// The world buttons. Garden and tundra starts share one counter ("Restart"); every ninth start
// shows a video ad instead of loading the world.
class LevelSelector : public engine::Component {
public:
    engine::Ref<Reward> rewardz;
    engine::Ref<justclick> Soundz;
    engine::Ref<AdManager> _adm;
    std::int32_t restart = 0;

    void Start() override;

    void restartGarden();
    void restartWinterTown();
    void restartVR();
    // Counts one garden or tundra start and stores the count at once.
    void _doIt();

    static void reflect(engine::ClassBuilder<LevelSelector>& c);

private:
    void startCounted(int scene);
    void enter(int scene);
};

}  // namespace game
