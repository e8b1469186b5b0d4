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

// Puts the worn top (body piece and sleeve) and pants (body piece and a leg piece on each leg)
// on the character when a play scene starts. The two leg copies take their draw order from the
// template at the moment of copying, so the near leg's piece is drawn over the far leg's.
class AccessoryManagerClothes : public engine::Component {
public:
    static constexpr std::int32_t kLastShirt = 11;
    static constexpr std::int32_t kLastPants = 10;
    // Pants sold in the store; above this a value borrows the first pants' leg renderer.
    static constexpr std::int32_t kLegRenderers = 9;

    std::int32_t _shirt = 0;
    std::int32_t _pants = 0;
    std::vector<engine::Template> shirts;
    std::vector<engine::Template> sleeves;
    std::vector<engine::Template> pants;
    std::vector<engine::Template> legs;
    engine::Ref<engine::Object> spawnPoint1;  // body
    engine::Ref<engine::Object> spawnPoint2;  // arm, for the sleeve
    engine::Ref<engine::Object> rightleg;
    engine::Ref<engine::Object> leftleg;
    std::int32_t sortingOrder1 = 0;  // the far (left) leg piece
    std::int32_t sortingOrder2 = 0;  // the near (right) leg piece
    engine::Ref<engine::SpriteRenderer> dLeg;
    engine::Ref<engine::SpriteRenderer> chefLeg;
    engine::Ref<engine::SpriteRenderer> blkLeg;
    engine::Ref<engine::SpriteRenderer> bluLeg;
    engine::Ref<engine::SpriteRenderer> orgLeg;
    engine::Ref<engine::SpriteRenderer> pinkLeg;
    engine::Ref<engine::SpriteRenderer> prpLeg;
    engine::Ref<engine::SpriteRenderer> redLeg;
    engine::Ref<engine::SpriteRenderer> ylwLeg;

    void Start() override;

    static void reflect(engine::ClassBuilder<AccessoryManagerClothes>& c);

private:
    void fetchLegRenderers();
    // The renderer whose order is set before the leg pieces of `value` are copied.
    engine::Ref<engine::SpriteRenderer> legRendererFor(std::int32_t value) const;
    void putOnPants();
};

}  // namespace game
