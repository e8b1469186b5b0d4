#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

// Puts the eyewear, headphones, watch, chain-slot item and shoes on the character when a play
// scene starts. It must start after the headwear and clothes, so that each point's children come
// in the order the invincibility field counts on (headwear before eyewear, sleeve before watch,
// pants leg before shoe).
class AccessoryManagerAccessories : public engine::Component {
public:
    static constexpr std::int32_t kLastEyewear = 8;
    static constexpr std::int32_t kLastShoes = 9;
    // Entries of `accessories` after the eyewear.
    static constexpr int kHeadphones = 9;
    static constexpr int kWatch = 10;
    static constexpr int kGoldChain = 11;
    static constexpr int kHeadBling = 12;

    std::int32_t _accs = 0;
    std::int32_t _shoes = 0;
    std::int32_t _watch = 0;
    std::int32_t _bling = 0;
    std::int32_t _hp = 0;
    std::vector<engine::Template> accessories;
    std::vector<engine::Template> shoes;
    engine::Ref<engine::Object> spawnPoint1;  // head
    engine::Ref<engine::Object> spawnPoint2;  // chain
    engine::Ref<engine::Object> spawnPoint3;  // arm (watch)
    engine::Ref<engine::Object> spawnPoint4;  // near shoe
    engine::Ref<engine::Object> spawnPoint5;  // far shoe
    std::int32_t sortingOrder1 = 0;           // the far shoe
    std::int32_t sortingOrder2 = 0;           // the near shoe
    engine::Ref<engine::SpriteRenderer> boot;
    engine::Ref<engine::SpriteRenderer> blkboot;
    engine::Ref<engine::SpriteRenderer> blkHT;
    engine::Ref<engine::SpriteRenderer> bluHT;
    engine::Ref<engine::SpriteRenderer> orgHT;
    engine::Ref<engine::SpriteRenderer> pnkHT;
    engine::Ref<engine::SpriteRenderer> prpHT;
    engine::Ref<engine::SpriteRenderer> redHT;
    engine::Ref<engine::SpriteRenderer> ylwHT;

    void Start() override;

    static void reflect(engine::ClassBuilder<AccessoryManagerAccessories>& c);

private:
    void fetchShoeRenderers();
    void readWardrobe();
    void putOnShoes();
};

}  // namespace game
