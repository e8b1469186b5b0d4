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
#include "harness/TestWorld.hpp"

namespace gametest {

// A world with the sound and rewards classes registered (so they copy from templates and answer
// bindings), the engine classes they use, silent audio that records what played, and the test
// ad service.
class SoundWorld : public harness::TestWorld {
public:
    explicit SoundWorld(std::uint64_t seed = 1) : harness::TestWorld(seed) {
        registerClass<engine::AudioSource>("AudioSource");
        engine::registerUiComponents(registry());
        game::registerSoundComponents(registry());
        game::registerRewardsComponents(registry());
        audio_ = &world().addSystem(std::make_unique<engine::AudioSystem>(log(), true));
        ads_ = &world().addSystem(std::make_unique<engine::TestAdService>());
    }

    engine::AudioSystem& audio() { return *audio_; }
    engine::TestAdService& ads() { return *ads_; }

    // What sounded, one line per play, one-shot or stop: "<object path> play|oneshot|stop <clip>".
    std::vector<std::string> heard() const {
        std::vector<std::string> lines;
        for (const auto& record : audio_->mixer().records()) {
            const std::string name = audio_->sourceName(record.owner);
            const std::string path = name.substr(0, name.find('#'));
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
    const std::vector<engine::PlayRecord>& records() const { return audio_->mixer().records(); }
    void clearPlayed() { audio_->mixer().clearRecords(); }

private:
    engine::AudioSystem* audio_ = nullptr;
    engine::TestAdService* ads_ = nullptr;
};

inline std::shared_ptr<const engine::AudioClip> makeClip(const std::string& name,
                                                         float seconds = 0.5f) {
    const auto frames = std::size_t(seconds * float(engine::AudioClip::kSampleRate));
    return std::make_shared<const engine::AudioClip>(name, 1, std::vector<float>(frames, 0.1f));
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
struct SoundManager {
    engine::Object* object = nullptr;
    game::SoundArray* array = nullptr;
    game::justclick* clicks = nullptr;
};

inline SoundManager makeSoundManager(engine::World& world, std::size_t sources = 15) {
    engine::Object& manager = world.createObject("SoundManager");
    manager.setTag("SoundManager");
    addSource(manager);
    auto& array = manager.addComponent<game::SoundArray>();
    for (std::size_t i = 0; i < sources; ++i) {
        const std::string index = std::to_string(i);
        engine::Object& child = world.createObject("Source" + index, &manager.transform());
        array.soundfiles.push_back(engine::refTo(&addSource(child, "sound" + index)));
    }
    auto& clicks = manager.addComponent<game::justclick>();
    clicks.openclick = makeClip("openclick");
    clicks.closeclick = makeClip("closeclick");
    clicks.fastsauce = makeClip("fastsauce");
    clicks.slowsauce = makeClip("slowsauce");
    clicks.drumroll = makeClip("drumroll");
    clicks.pop = makeClip("pop");
    return {&manager, &array, &clicks};
}

}  // namespace gametest
