#pragma once

#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// The shared menu and sauce clicks: each operation layers its clip as a one-shot through the
// audio source of its own object, so quick repeats overlap instead of cutting each other off.
class justclick : public engine::Component {
public:
    std::shared_ptr<const engine::AudioClip> openclick;
    std::shared_ptr<const engine::AudioClip> closeclick;
    std::shared_ptr<const engine::AudioClip> fastsauce;
    std::shared_ptr<const engine::AudioClip> slowsauce;
    std::shared_ptr<const engine::AudioClip> drumroll;
    std::shared_ptr<const engine::AudioClip> pop;
    engine::Ref<engine::AudioSource> audiosource;

    void Start() override;

    void openit();
    void closeit();
    void phast();
    void zlow();
    void drumrollz();
    void justapop();

    static void reflect(engine::ClassBuilder<justclick>& c);

private:
    void playOnce(const std::shared_ptr<const engine::AudioClip>& clip);
};

}  // namespace game
