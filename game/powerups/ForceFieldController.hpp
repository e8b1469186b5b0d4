#pragma once

#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class Collider2D;
}

namespace game {

class PowerUpMenuController;
class SoundArray;

// The bubble of the blue sauce: destroys the next three enemies that touch it, then bursts. The
// power buttons stay withdrawn while it lasts.
class ForceFieldController : public engine::Component {
public:
    static constexpr int kHitsToBurst = 3;

    std::shared_ptr<const engine::AudioClip> shield;
    std::shared_ptr<const engine::AudioClip> wawa;
    int hitz = 0;

    static void reflect(engine::ClassBuilder<ForceFieldController>& c);

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Ref<engine::AudioSource> audiosource;
    engine::Ref<SoundArray> soundz;
    engine::Ref<PowerUpMenuController> _pumc;
};

}  // namespace game
