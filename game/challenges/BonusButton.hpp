#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace game {

// A world's bonus-challenge button: hidden until the world's bonus is unlocked (W + "Bonus"),
// and choosing it makes the bonus challenge (50) the world's active one.
class BonusButton : public engine::Component {
public:
    std::string _world;
    engine::Ref<engine::Button> _BB;
    engine::Ref<engine::Text> _bonusText;
    engine::Ref<engine::Object> _panel;
    std::int32_t _active = 0;

    void Start() override;
    void Update() override;

    void BonusChallenge();

    static void reflect(engine::ClassBuilder<BonusButton>& c);
};

}  // namespace game
