/*
 * Hands out owner numbers that count up from 1 and are not reused, so a name in names_ still fits
 * its number after unregisterSource has released the voices.
 */
#include "engine/audio/AudioSystem.hpp"

#include "engine/core/World.hpp"

namespace engine {

int AudioSystem::registerSource(std::string description) {
    const int owner = nextOwner_++;
    names_[owner] = std::move(description);
    return owner;
}

void AudioSystem::unregisterSource(int owner) {
    mixer().releaseOwner(owner);
}

std::string AudioSystem::sourceName(int owner) const {
    auto it = names_.find(owner);
    return it == names_.end() ? std::string() : it->second;
}

void AudioSystem::endFrame(World& world) {
    device_.advanceSilent(world.time().unscaledDeltaTime);
}

}  // namespace engine
