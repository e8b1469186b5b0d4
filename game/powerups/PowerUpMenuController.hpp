#pragma once

#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

class GameControl;
class Reward;
class SoundArray;
class justclick;

// The two power buttons of a run and the five sauce effects they start. Each button stands for
// one equipment slot; a press uses one bottle of the slot's sauce.
class PowerUpMenuController : public engine::Component {
public:
    // Sauce values of the equipment slots.
    static constexpr int kRed = 1;
    static constexpr int kGreen = 2;
    static constexpr int kBlue = 3;
    static constexpr int kYellow = 4;
    static constexpr int kOrange = 5;
    // Collision layers of the character and the hazards.
    static constexpr int kPlayerLayer = 8;
    static constexpr int kHazardLayer = 9;

    engine::Ref<engine::Object> power1Button;
    engine::Ref<engine::Object> power2Button;
    engine::Ref<engine::Object> powerupcanvas;
    int es1 = 0;
    int es2 = 0;
    bool puOn = false;
    bool used = false;
    float savetime = 0.0f;
    bool _swtich = false;
    int counter = 0;
    engine::Template farthead;
    engine::Template bubble;
    engine::Template liftboots;
    engine::Template invincibleField;
    engine::Ref<engine::Object> heademitter;
    engine::Ref<engine::Object> billemitter;
    engine::Ref<engine::Object> bootspawner;
    engine::Ref<Reward> rewardz;
    engine::Ref<GameControl> gamez;
    engine::Ref<SoundArray> soundz;

    static void reflect(engine::ClassBuilder<PowerUpMenuController>& c);

    void Start() override;
    void Update() override;

    void usePowerButton1();
    void usePowerButton2();
    void workingdatVorpello();
    void workingdatGREENsauce();
    void bubbleactivate();
    void bootsActivate();
    void invincibilityActivate();
    void detectenemy();
    void countupPoints();

private:
    void usePower(int sauce);
    void readSlots();
    void withdrawButtons();
    void giveButtonsBack();
    // A copy of `effect` placed on `holder` and made its child.
    void attach(const engine::Template& effect, const engine::Ref<engine::Object>& holder);
    void setHazardsHitPlayer(bool hit);

    engine::Routine GetInvulnerable();
    engine::Routine GetGreenSauce();
    engine::Routine tbbOn();
    engine::Routine tbbOn2();

    engine::Ref<justclick> fxsounds;
    std::array<int, 8> _points{};
};

}  // namespace game
