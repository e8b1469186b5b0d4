#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/World.hpp"
#include "engine/services/TestAdService.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/sound/justclick.hpp"
#include "harness/GameFixtures.hpp"
#include "harness/TestWorld.hpp"

namespace gametest {

// Clips and sources for the sound and rewards tests, whose worlds are harness::WorldSetup::sound().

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
