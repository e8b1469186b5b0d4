#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class Button;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The challenge canvas: opening and closing it, the opening panel with one button per world,
// the world panels and the two pages of the garden's and the tundra's. A world's button opens
// once its key "ULW<n>" holds 1; the keys of worlds 2 to 10 are read again every frame.
class ChallengesCanvasController : public engine::Component {
public:
    engine::Ref<engine::Button> w1Button;
    engine::Ref<engine::Button> w2Button;
    engine::Ref<engine::Button> w3Button;
    engine::Ref<engine::Button> w4Button;
    engine::Ref<engine::Button> w5Button;
    engine::Ref<engine::Button> challengesButton;
    engine::Ref<engine::Object> challengesCanvas;
    engine::Ref<engine::Object> world1Panel;
    engine::Ref<engine::Object> world2Panel;
    engine::Ref<engine::Object> world3Panel;
    engine::Ref<engine::Object> world4Panel;
    engine::Ref<engine::Object> world5Panel;
    engine::Ref<engine::Object> openingpanel;
    std::int32_t unlockWorld1 = 0;
    std::int32_t unlockWorld2 = 0;
    std::int32_t unlockWorld3 = 0;
    std::int32_t unlockWorld4 = 0;
    std::int32_t unlockWorld5 = 0;
    std::int32_t unlockWorld6 = 0;
    std::int32_t unlockWorld7 = 0;
    std::int32_t unlockWorld8 = 0;
    std::int32_t unlockWorld9 = 0;
    std::int32_t unlockWorld10 = 0;
    engine::Ref<engine::RectTransform> W1P1;
    engine::Ref<engine::RectTransform> W1P2;
    engine::Ref<engine::RectTransform> W2P1;
    engine::Ref<engine::RectTransform> W2P2;
    engine::Ref<engine::Text> b2Text;
    engine::Ref<engine::Text> b3Text;

    void Start() override;
    void Update() override;

    void openChallenges();
    void goHome();
    void buttonOn();
    void allpanelsoff();
    void chooseworld1();
    void chooseworld2();
    void chooseworld3();
    void chooseworld4();
    void chooseworld5();
    void chooseW1P1();
    void chooseW1P2();
    void chooseW2P1();
    void chooseW2P2();

    static void reflect(engine::ClassBuilder<ChallengesCanvasController>& c);

private:
    std::array<std::int32_t*, 10> unlocks();
    void showOnly(const engine::Ref<engine::Object>& panel);
};

}  // namespace game
