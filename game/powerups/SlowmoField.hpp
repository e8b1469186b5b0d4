#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace engine {
class Collider2D;
class Object;
}  // namespace engine

namespace game {

// The invincibility field of the orange sauce: for 15 scaled seconds it destroys every enemy it
// touches, while the character and what it wears are drawn as a half-transparent silhouette.
class SlowmoField : public engine::Component {
public:
    static constexpr float kDuration = 15.0f;
    // Entries 0 to 15 of `children` have fixed meanings (limbs, then worn items).
    static constexpr std::size_t kTintedParts = 16;

    std::shared_ptr<const engine::AudioClip> shield;
    std::shared_ptr<const engine::AudioClip> wawa;
    std::vector<engine::Ref<engine::SpriteRenderer>> children;
    int _hat = 0;
    int _shirts = 0;
    int _pants = 0;
    int _shoes = 0;
    int _accs = 0;
    int _watch = 0;
    int _bling = 0;
    int _hp = 0;
    engine::Color b;
    engine::Color c;

    static void reflect(engine::ClassBuilder<SlowmoField>& builder);

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void readWardrobe();
    void findWornParts();
    engine::Ref<engine::SpriteRenderer> childRenderer(std::string_view path,
                                                      std::size_t index) const;
    engine::Routine invincibleTimer();

    engine::Ref<engine::AudioSource> audiosource;
    engine::Ref<engine::SpriteRenderer> parent;
};

}  // namespace game
