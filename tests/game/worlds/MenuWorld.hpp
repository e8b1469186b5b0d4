#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/TestAdService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiRegistration.hpp"
#include "game/rewards/AdManager.hpp"
#include "game/rewards/RewardsComponents.hpp"
#include "game/sound/SoundComponents.hpp"
#include "game/worlds/LevelComponents.hpp"
#include "harness/TestWorld.hpp"

namespace menutest {

// A world for the screens between runs: every scene load is recorded (and builds an empty scene
// holding one object named after its index), with the test ad service and an ad manager.
class MenuWorld : public harness::TestWorld {
public:
    explicit MenuWorld(std::uint64_t seed = 1)
        : harness::TestWorld(harness::WorldSetup::play().withAds().seeded(seed)) {
        registerOnce<engine::AudioSource>("AudioSource");
        registerGroupOnce("Button", &engine::registerUiComponents);
        registerGroupOnce("MenuController", &game::registerLevelComponents);
        registerGroupOnce("Reward", &game::registerRewardsComponents);
        registerGroupOnce("justclick", &game::registerSoundComponents);
        world().setSceneResolver(
            [this](int index, std::string& why) -> std::unique_ptr<engine::SceneBuilder> {
                loads.push_back(index);
                if (refuseLoads) {
                    why = "refused by the test";
                    return nullptr;
                }
                return std::make_unique<Marker>(index);
            });
    }

    void clicks() { soundManager(harness::GameFixtures::SoundManagerShape::clicksOnly()); }

    game::AdManager& adManager() {
        engine::Object& o = create("AdManager");
        o.setTag("AdManager");
        return o.addComponent<game::AdManager>();
    }

    engine::Text& label(const std::string& name, engine::Transform* parent = nullptr) {
        return create(name, parent).addComponent<engine::Text>();
    }

    engine::Slider& bar(const std::string& name) {
        return create(name).addComponent<engine::Slider>();
    }

    engine::Button& button(const std::string& name) {
        return create(name).addComponent<engine::Button>();
    }

    // Whether the last load asked for put the scene of that index in place.
    bool loaded(int index) const { return find("Scene" + std::to_string(index)) != nullptr; }

    std::vector<int> loads;
    // Records loads but keeps the current scene, so that what it shows can still be read.
    bool refuseLoads = false;

private:
    class Marker : public engine::SceneBuilder {
    public:
        explicit Marker(int index) : index_(index) {}
        void build(engine::World& world) override {
            world.createObject("Scene" + std::to_string(index_));
        }

    private:
        int index_;
    };
};

}  // namespace menutest
