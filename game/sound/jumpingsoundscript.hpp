#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// Plays its clips one after another, as layered one-shots, going back to the first after the
// last.
class jumpingsoundscript : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::AudioClip>> clipArray;
    engine::Ref<engine::AudioSource> effectSource;
    std::int32_t clipIndex = 0;

    void PlayRoundRobin();

    static void reflect(engine::ClassBuilder<jumpingsoundscript>& c);
};

}  // namespace game
