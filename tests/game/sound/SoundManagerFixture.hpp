#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/World.hpp"
#include "engine/services/TestAdService.hpp"
#include "engine/ui/UiRegistration.hpp"
#include "game/rewards/RewardsComponents.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/sound/SoundComponents.hpp"
#include "game/sound/justclick.hpp"
#include "harness/GameFixtures.hpp"
#include "harness/RecordingWorld.hpp"

namespace gametest {

// A world with the sound and rewards classes registered (so they copy from templates and answer
// bindings), the engine classes they use, silent audio that records what played, and the test
// ad service.
class SoundWorld : public harness::RecordingWorld {
public:
    explicit SoundWorld(std::uint64_t seed = 1) : harness::RecordingWorld(seed) {
        registerClass<engine::AudioSource>("AudioSource");
        engine::registerUiComponents(registry());
        game::registerSoundComponents(registry());
        game::registerRewardsComponents(registry());
        addRecordingAudio();
        ads_ = &world().addSystem(std::make_unique<engine::TestAdService>());
    }

    engine::TestAdService& ads() { return *ads_; }

    // What sounded, one line per play, one-shot or stop: "<object path> play|oneshot|stop <clip>".
    std::vector<std::string> heard() const {
        std::vector<std::string> lines;
        for (const auto& record : records()) {
            const std::string path = sourcePath(record.owner);
            switch (record.kind) {
                case engine::PlayRecord::Play:
                    lines.push_back(path + " play " + record.clip);
                    break;
                case engine::PlayRecord::OneShot:
                    lines.push_back(path + " oneshot " + record.clip);
                    break;
                case engine::PlayRecord::Stop:
                    lines.push_back(path + " stop");
                    break;
            }
        }
        return lines;
    }

private:
    engine::TestAdService* ads_ = nullptr;
};

inline std::shared_ptr<const engine::AudioClip> makeClip(const std::string& name,
                                                         float seconds = 0.5f) {
    return harness::GameFixtures::clip(name, seconds, 0.1f);
}

inline std::vector<std::shared_ptr<const engine::AudioClip>> makeClips(
    std::initializer_list<const char*> names) {
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    for (const char* name : names) clips.push_back(makeClip(name));
    return clips;
}

inline engine::AudioSource& addSource(engine::Object& object, const std::string& clipName = "",
                                      bool loop = false) {
    auto& source = object.addComponent<engine::AudioSource>();
    if (!clipName.empty()) source.clip = makeClip(clipName);
    source.loop = loop;
    return source;
}

// The object tagged "SoundManager" as a scene carries it: SoundArray's sources on the children
// "Source0", "Source1"... each with the clip "sound" + index, and justclick's six clips (named
// after their fields) played through the manager's own source.
using SoundManager = harness::GameFixtures::SoundManager;

inline SoundManager makeSoundManager(engine::World& world, std::size_t sources = 15) {
    harness::GameFixtures::SoundManagerShape shape;
    shape.clip = [](const std::string& name) { return makeClip(name); };
    shape.ownSource = true;
    shape.arraySources = sources;
    shape.sourcesOnChildren = true;
    return harness::GameFixtures::soundManager(world, shape);
}

}  // namespace gametest
