/*
 * Builds the sound manager, wallet, controllers, prize dispenser and celebration animation that
 * game tests share. Objects are created in the world passed in and tagged, and callers get
 * references or plain pointers to components that the world keeps. The sound manager is the one
 * configurable piece: a shape chooses its sources, and its clip maker supplies every clip.
 */
#include "harness/GameFixtures.hpp"

#include <vector>

#include "engine/animation/AnimationController.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/rewards/PrizeDispenser.hpp"
#include "game/rewards/Reward.hpp"
#include "game/run/GameControl.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/sound/justclick.hpp"
#include "game/worlds/LevelController.hpp"

namespace harness {

std::shared_ptr<const engine::AudioClip> GameFixtures::clip(std::string name, float seconds,
                                                            float level) {
    // The clip has one channel, so the frame count is also the sample count. The cast drops a part
    // of a frame, and a length shorter than one frame gives an empty clip.
    const auto frames = std::size_t(seconds * float(engine::AudioClip::kSampleRate));
    return std::make_shared<const engine::AudioClip>(std::move(name), 1,
                                                     std::vector<float>(frames, level));
}

// The shape comes back without a clip maker. One must be set before soundManager gets it, since
// the click clips are made even when there is no SoundArray, and calling an empty std::function
// throws.
GameFixtures::SoundManagerShape GameFixtures::SoundManagerShape::clicksOnly() {
    SoundManagerShape shape;
    shape.ownSource = true;
    return shape;
}

GameFixtures::SoundManagerShape GameFixtures::SoundManagerShape::arrayOnManager(
    std::size_t sources) {
    SoundManagerShape shape;
    shape.arraySources = sources;
    return shape;
}

void GameFixtures::clickClips(game::justclick& clicks, const ClipMaker& clip) {
    clicks.openclick = clip("openclick");
    clicks.closeclick = clip("closeclick");
    clicks.fastsauce = clip("fastsauce");
    clicks.slowsauce = clip("slowsauce");
    clicks.drumroll = clip("drumroll");
    clicks.pop = clip("pop");
}

GameFixtures::SoundManager GameFixtures::soundManager(engine::World& world,
                                                      const SoundManagerShape& shape) {
    SoundManager made;
    engine::Object& manager = world.createObject("SoundManager");
    manager.setTag("SoundManager");
    made.object = &manager;
    // Added before the array's sources, because justclick plays through the first source on the
    // manager. Without it, and with the array on the manager itself, the clicks share source 0
    // with "sound0".
    if (shape.ownSource) manager.addComponent<engine::AudioSource>();
    // With no sources asked for there is no SoundArray either, and the returned array pointer
    // stays null.
    if (shape.arraySources > 0) {
        made.array = &manager.addComponent<game::SoundArray>();
        for (std::size_t i = 0; i < shape.arraySources; ++i) {
            const std::string index = std::to_string(i);
            engine::Object& holder =
                shape.sourcesOnChildren ? world.createObject("Source" + index, &manager.transform())
                                        : manager;
            auto& source = holder.addComponent<engine::AudioSource>();
            source.clip = shape.clip("sound" + index);
            // Pushed in creation order, so index i in the array is the source that plays "sound"
            // followed by i.
            made.array->soundfiles.push_back(engine::refTo(&source));
        }
    }
    made.clicks = &manager.addComponent<game::justclick>();
    clickClips(*made.clicks, shape.clip);
    return made;
}

game::Reward& GameFixtures::wallet(engine::World& world, std::string name) {
    return tagged<game::Reward>(world, std::move(name), "RewardManager");
}

game::GameControl& GameFixtures::runController(engine::World& world, std::string name) {
    return tagged<game::GameControl>(world, std::move(name), "GameControl");
}

game::LevelController& GameFixtures::idleLevelController(engine::World& world) {
    auto& level = tagged<game::LevelController>(world, "Level", "LevelController");
    // Switched off straight after it is added, before this code lets a frame pass, so tests can
    // find it by tag without its updates running.
    level.setEnabled(false);
    return level;
}

game::PrizeDispenser& GameFixtures::prizeDispenser(engine::World& world) {
    engine::Object& object = world.createObject("PrizeDispenser");
    object.setTag("PrizeDispenser");
    object.addComponent<engine::AudioSource>();
    auto& pd = object.addComponent<game::PrizeDispenser>();
    // Each template is an empty object that carries its own name, such as TT0 or Burst2, so a test
    // can tell which prize was picked.
    auto prize = [&world](const std::string& name) {
        return engine::Template{world.createTemplate(name).ref(), name};
    };
    for (int i = 0; i < 6; ++i) pd.TTPrizes.push_back(prize("TT" + std::to_string(i)));
    for (int i = 0; i < 3; ++i) {
        pd.LTPrizes.push_back(prize("LT" + std::to_string(i)));
        pd.MTPrizes.push_back(prize("MT" + std::to_string(i)));
        pd.emitter.push_back(prize("Burst" + std::to_string(i)));
    }
    pd.Spawnpoint = world.createObject("PrizeSpot").ref();
    return pd;
}

std::shared_ptr<const engine::AnimationController> GameFixtures::celebration() {
    auto c = std::make_shared<engine::AnimationController>();
    c->name = "celebration";
    c->parameters = {{"winning", engine::AnimationController::ParameterKind::Trigger},
                     {"notwinning", engine::AnimationController::ParameterKind::Trigger}};
    c->states = {{"run", 1.0f, true, {}}, {"win", 1.0f, true, {}}, {"lose", 1.0f, true, {}}};
    c->defaultState = "run";
    // Both transitions start from "Any", so either trigger works in whatever state the player is.
    // None leads back to "run": after "win", only "notwinning" moves the animation on, to "lose".
    c->transitions = {{"Any", "win", {{"winning", true}}, -1.0f},
                      {"Any", "lose", {{"notwinning", true}}, -1.0f}};
    return c;
}

}  // namespace harness
