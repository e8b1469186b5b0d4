#pragma once

#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class AudioSource;
class Collider2D;
}  // namespace engine

namespace game {

class DinoControl;

// A trigger riding with the dinosaur that counts the enemies of one kind passing it into a field
// of its world's challenge judge, with a short sound per pass: a foot counter for the enemies
// jumped over, a back counter for those ducked under (most of them only while the player ducks).
class PassCounter : public engine::Component {
public:
    engine::Ref<engine::AudioSource> _audio;
    std::shared_ptr<const engine::AudioClip> _hit;
    // Only for the counters that count while the player ducks.
    engine::Ref<DinoControl> _dino;
    bool _down = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    template <class T>
    static void reflect(engine::ClassBuilder<T>& c) {
        c.field("_hit",
                static_cast<std::shared_ptr<const engine::AudioClip> T::*>(&PassCounter::_hit))
            .required();
    }

protected:
    explicit PassCounter(bool needsDucking) : needsDucking_(needsDucking) {}

    // Takes the world's judge from the object tagged "LevelController"; false when it has none.
    virtual bool findJudge() = 0;
    virtual bool hasJudge() const = 0;
    virtual bool counts(const engine::Object& other) const = 0;
    virtual void addPass() = 0;

private:
    const bool needsDucking_;
    // An enemy that leaves the counter and touches it again passed it only once.
    engine::Ref<engine::Object> lastCounted_;
};

}  // namespace game
