/*
 * Reads the two equipped sauce values from the prefs in each frame, shows a button for each filled
 * slot and turns a press into the matching effect. A press goes through usePower to one
 * activation, which checks the stock in rewardz and, for four of the five sauces, starts a
 * routine. Those routines withdraw the buttons through puOn and powerupcanvas and give them back
 * after a wait. The red and green routines also change the time scale and the collisions between
 * player and hazards, and put both back at the end.
 */
#include "game/powerups/PowerUpMenuController.hpp"

#include <string>

#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/prefs/Prefs.hpp"
#include "game/rewards/Reward.hpp"
#include "game/run/GameControl.hpp"
#include "game/run/RemoveEnemies.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/sound/justclick.hpp"
#include "game/state/Keys.hpp"

namespace game {

void PowerUpMenuController::reflect(engine::ClassBuilder<PowerUpMenuController>& c) {
    // The references marked required are used below without a null check. fxsounds and _points are
    // left out because Start looks up the first by tag and countupPoints refills the second.
    c.field("power1Button", &PowerUpMenuController::power1Button)
        .required()
        .field("power2Button", &PowerUpMenuController::power2Button)
        .required()
        .field("powerupcanvas", &PowerUpMenuController::powerupcanvas)
        .required()
        .field("es1", &PowerUpMenuController::es1)
        .field("es2", &PowerUpMenuController::es2)
        .field("puOn", &PowerUpMenuController::puOn)
        .field("used", &PowerUpMenuController::used)
        .field("savetime", &PowerUpMenuController::savetime)
        .field("_swtich", &PowerUpMenuController::_swtich)
        .field("counter", &PowerUpMenuController::counter)
        .field("farthead", &PowerUpMenuController::farthead)
        .required()
        .field("bubble", &PowerUpMenuController::bubble)
        .required()
        .field("liftboots", &PowerUpMenuController::liftboots)
        .required()
        .field("invincibleField", &PowerUpMenuController::invincibleField)
        .required()
        .field("heademitter", &PowerUpMenuController::heademitter)
        .required()
        .field("billemitter", &PowerUpMenuController::billemitter)
        .required()
        .field("bootspawner", &PowerUpMenuController::bootspawner)
        .required()
        .field("rewardz", &PowerUpMenuController::rewardz)
        .required()
        .field("gamez", &PowerUpMenuController::gamez)
        .required()
        .field("soundz", &PowerUpMenuController::soundz)
        .required()
        .operation("usePowerButton1", &PowerUpMenuController::usePowerButton1)
        .operation("usePowerButton2", &PowerUpMenuController::usePowerButton2)
        .operation("workingdatVorpello", &PowerUpMenuController::workingdatVorpello)
        .operation("workingdatGREENsauce", &PowerUpMenuController::workingdatGREENsauce)
        .operation("bubbleactivate", &PowerUpMenuController::bubbleactivate)
        .operation("bootsActivate", &PowerUpMenuController::bootsActivate)
        .operation("invincibilityActivate", &PowerUpMenuController::invincibilityActivate)
        .operation("detectenemy", &PowerUpMenuController::detectenemy)
        .operation("countupPoints", &PowerUpMenuController::countupPoints);
}

void PowerUpMenuController::Start() {
    used = false;
    fxsounds = world().componentWithTag<justclick>("SoundManager");
    readSlots();
    puOn = true;
    // Both buttons start hidden; as puOn is already true, the first Update shows those whose slot
    // is filled.
    power1Button->setActive(false);
    power2Button->setActive(false);
}

void PowerUpMenuController::Update() {
    // Polling the prefs means that a slot filled or emptied elsewhere changes its button without a
    // notification. With es1 = 3, es2 = 0 and puOn true, just the first button shows.
    readSlots();
    power1Button->setActive(es1 >= 1 && puOn);
    power2Button->setActive(es2 >= 1 && puOn);
}

void PowerUpMenuController::readSlots() {
    es1 = keys::equipslot1.read(world().prefs());
    es2 = keys::equipslot2.read(world().prefs());
}

void PowerUpMenuController::usePowerButton1() {
    usePower(es1);
}

void PowerUpMenuController::usePowerButton2() {
    usePower(es2);
}

// Both buttons share this dispatch, so a sauce acts the same from either slot.
void PowerUpMenuController::usePower(int sauce) {
    switch (sauce) {
        case kRed:
            workingdatVorpello();
            break;
        case kGreen:
            workingdatGREENsauce();
            break;
        case kBlue:
            bubbleactivate();
            break;
        case kYellow:
            bootsActivate();
            break;
        case kOrange:
            invincibilityActivate();
            break;
        // An emptied slot holds 0, which lands here and starts nothing, as does a value above 5.
        default:
            break;
    }
}

// Every activation refuses an empty stock: a press before the slot icon has cleared a used-up
// slot must not take a bottle the player does not have.

void PowerUpMenuController::workingdatVorpello() {
    if (rewardz->SauceBottlez <= 0) return;
    used = true;
    fxsounds->phast();
    soundz->boost();
    // GetInvulnerable takes the bottle itself; taking one here as well would charge two for one
    // press. The green sauce works the same way.
    startRoutine(GetInvulnerable());
}

void PowerUpMenuController::workingdatGREENsauce() {
    if (rewardz->greenSauceBottles <= 0) return;
    used = true;
    fxsounds->zlow();
    soundz->boost();
    startRoutine(GetGreenSauce());
}

// Unlike the other four activations, this one starts no routine: the bottle is spent at once and
// the buttons stay up.
void PowerUpMenuController::bubbleactivate() {
    if (rewardz->bluesauceBottles <= 0) return;
    used = true;
    attach(bubble, billemitter);
    rewardz->bluesauceBottles -= 1;
}

void PowerUpMenuController::bootsActivate() {
    if (rewardz->yellowsauceBottles <= 0) return;
    used = true;
    attach(liftboots, bootspawner);
    rewardz->yellowsauceBottles -= 1;
    // This routine only handles the buttons; the boots were attached and the bottle taken above.
    startRoutine(tbbOn());
}

void PowerUpMenuController::invincibilityActivate() {
    if (rewardz->orangesauceBottles <= 0) return;
    used = true;
    attach(invincibleField, billemitter);
    rewardz->orangesauceBottles -= 1;
    startRoutine(tbbOn2());
}

void PowerUpMenuController::detectenemy() {
    removeEnemies(world());
}

void PowerUpMenuController::countupPoints() {
    // Refilling with ones makes each call add the same amount: eight entries of 1 raise yourScore
    // by 8.
    _points.fill(1);
    for (std::size_t i = 0; i < _points.size(); ++i) {
        gamez->yourScore += _points[i];
        world().log().debug("I am adding" + std::to_string(i) + "points now");
    }
}

void PowerUpMenuController::withdrawButtons() {
    powerupcanvas->setActive(false);
    // Update sets the active state of both buttons in each frame, so hiding the canvas without
    // clearing puOn would leave the buttons themselves switched on.
    puOn = false;
}

void PowerUpMenuController::giveButtonsBack() {
    powerupcanvas->setActive(true);
    puOn = true;
}

void PowerUpMenuController::attach(const engine::Template& effect,
                                   const engine::Ref<engine::Object>& holder) {
    engine::Transform& at = holder->transform();
    world().instantiate(effect, at.position(), at.rotation(), &at);
}

void PowerUpMenuController::setHazardsHitPlayer(bool hit) {
    // The physics call takes whether to ignore the pair, so the flag is inverted: hit = false
    // passes true. The setting concerns two whole layers and lasts until changed, so a call with
    // false needs a later one with true.
    world().system<engine::Physics2D>()->ignoreLayerCollision(kPlayerLayer, kHazardLayer, !hit);
}

engine::Routine PowerUpMenuController::GetInvulnerable() {
    withdrawButtons();
    attach(farthead, heademitter);
    rewardz->SauceBottlez -= 1;
    // The scale must be saved before it is raised, because the end of the routine restores it from
    // savetime. A scale of 1 becomes 11, and since engine::wait counts scaled time, the 20 second
    // wait below then takes about 1.8 real seconds.
    savetime = time().timeScale;
    world().setTimeScale(time().timeScale + 10.0f);
    setHazardsHitPlayer(false);
    counter = 0;
    _swtich = true;
    // Eight passes add 8 points. In the eighth, counter goes from 7 to 8 and _swtich is cleared,
    // but that pass still waits, so the loop takes 8 * 0.2 = 1.6 scaled seconds.
    while (_swtich) {
        if (counter <= 7) {
            gamez->yourScore += 1;
            counter += 1;
        }
        if (counter == 8) _swtich = false;
        co_await engine::wait(0.2f);
    }
    co_await engine::wait(20.0f);
    // No wait separates restoring the collisions from removing the enemies, so both happen in the
    // same resumption of the routine.
    setHazardsHitPlayer(true);
    detectenemy();
    world().setTimeScale(savetime);
    giveButtonsBack();
}

engine::Routine PowerUpMenuController::GetGreenSauce() {
    withdrawButtons();
    attach(farthead, heademitter);
    rewardz->greenSauceBottles -= 1;
    savetime = time().timeScale;
    // Above 1.5 the scale drops by 1, otherwise it becomes 0.5: 2.0 gives 1.0 and 1.2 gives 0.5.
    // Plain subtraction would turn 1.0 into 0, and the scaled wait below would then not run out.
    // At 0.5 those 5 seconds last 10 real ones.
    world().setTimeScale(time().timeScale > 1.5f ? time().timeScale - 1.0f : 0.5f);
    setHazardsHitPlayer(false);
    _swtich = true;
    co_await engine::wait(5.0f);
    detectenemy();
    setHazardsHitPlayer(true);
    world().setTimeScale(savetime);
    giveButtonsBack();
}

engine::Routine PowerUpMenuController::tbbOn() {
    withdrawButtons();
    // These 15 seconds equal SlowmoField::kDuration, so after an orange sauce the buttons return
    // at about the time its field ends. Change the two values together.
    co_await engine::wait(15.0f);
    puOn = true;
    powerupcanvas->setActive(true);
}

engine::Routine PowerUpMenuController::tbbOn2() {
    // Hands back the routine made by tbbOn, so this is a plain function and not a coroutine of its
    // own.
    return tbbOn();
}

}  // namespace game
