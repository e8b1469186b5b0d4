#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace engine {
class AnimationController;
}  // namespace engine

namespace game {
class GameControl;
class PrizeDispenser;
class LevelController;
class Reward;
class SoundArray;
class justclick;
}  // namespace game

namespace harness {

// The pieces of a play scene that many game tests build the same way.
class GameFixtures {
public:
    using ClipMaker = std::function<std::shared_ptr<const engine::AudioClip>(const std::string&)>;

    // A mono clip of `seconds` whose every sample is `level`.
    static std::shared_ptr<const engine::AudioClip> clip(std::string name, float seconds,
                                                         float level);

    // Gives justclick its six clips, each named after its field.
    static void clickClips(game::justclick& clicks, const ClipMaker& clip);

    // How the object tagged "SoundManager" is laid out: scenes keep SoundArray's sources on
    // children, some tests keep them on the manager itself.
    struct SoundManagerShape {
        ClipMaker clip;
        bool ownSource = false;          // an AudioSource of its own, before any other
        std::size_t arraySources = 0;    // 0: no SoundArray at all
        bool sourcesOnChildren = false;  // on "Source0", "Source1"... rather than the manager

        // A source of its own for the clicks, and no SoundArray.
        static SoundManagerShape clicksOnly();
        // A SoundArray of `sources` sources on the manager itself, and no source of its own.
        static SoundManagerShape arrayOnManager(std::size_t sources);
    };
    struct SoundManager {
        engine::Object* object = nullptr;
        game::SoundArray* array = nullptr;
        game::justclick* clicks = nullptr;
    };
    // SoundArray's source i plays "sound<i>"; justclick plays through the manager's first source.
    static SoundManager soundManager(engine::World& world, const SoundManagerShape& shape);

    // An object named `name`, tagged `tag`, carrying a fresh T.
    template <class T>
    static T& tagged(engine::World& world, std::string name, std::string tag) {
        engine::Object& o = world.createObject(std::move(name));
        o.setTag(std::move(tag));
        return o.addComponent<T>();
    }

    // The wallet, on an object tagged "RewardManager".
    static game::Reward& wallet(engine::World& world, std::string name = "Wallet");
    // The run controller, on an object tagged "GameControl".
    static game::GameControl& runController(engine::World& world, std::string name);
    // A level controller tagged "LevelController" that stays disabled, for tests that need one
    // to be found but not its goals and prizes.
    static game::LevelController& idleLevelController(engine::World& world);
    // The prize dispenser, tagged "PrizeDispenser", with its own audio source, empty prize
    // templates (six top, three of each other tier and three bursts) and a spawn point.
    static game::PrizeDispenser& prizeDispenser(engine::World& world);

    // The player's celebration: "winning" leads to "win", "notwinning" to "lose".
    static std::shared_ptr<const engine::AnimationController> celebration();
};

}  // namespace harness
