/*
 * Declares the component behind the store screen as one set of shared references to panels,
 * buttons, labels, the reward and the sounds, with the handlers that work on them. The public
 * handlers take no arguments and return nothing, so whatever they act on has to come from these
 * fields or from stored state. Start and Update are the engine's own entry points, while the
 * private helpers hold steps meant for use inside the class.
 */
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace game {

// Declared by name only, since this header holds both types just through Ref; a source that calls
// their members must include their full headers.
class Reward;
class SoundArray;

// The store's hub: the coin and sauce counts, the four panels it opens one at a time, and the
// ways out (menu, play, quit), each of which saves the wallet first.
class StoreController : public engine::Component {
public:
    engine::Ref<engine::Object> inventoryPanel;
    engine::Ref<engine::Object> tabsHolder;
    engine::Ref<engine::Object> freeCoinsButton;
    engine::Ref<engine::Object> buyCoinsPanel;
    engine::Ref<engine::Object> buypowerUpsPanel;
    engine::Ref<engine::Object> buyCoinsButton;
    engine::Ref<engine::Object> menubutton;
    engine::Ref<engine::Object> buyPowerUpsButton;
    engine::Ref<engine::Object> showPowerUpsPanel;
    engine::Ref<engine::Button> challenges;
    engine::Ref<engine::Text> KoinzText;
    engine::Ref<engine::Text> bottlesText;
    engine::Ref<engine::Text> greenSaucebottlesText;
    engine::Ref<engine::Text> bluesaucebottlesText;
    engine::Ref<engine::Text> yellowbottlesText;
    engine::Ref<engine::Text> orangebottlesText;
    engine::Ref<Reward> rewardz;
    engine::Ref<SoundArray> soundz;

    static void reflect(engine::ClassBuilder<StoreController>& c);

    void Start() override;
    void Update() override;

    void MainMenu();
    void PlayGame();
    void quitGame();
    void killAllPanels();
    void openPowerUpsPanel();
    void closePowerUpsPanel();
    void openbuyCoinsPanel();
    void closeBuyCoinsPanel();
    void openInventoryPanel();
    void openInventoryTabs();
    void buttonsOn();
    void killButtons();
    void goHome();

private:
    void saveWallet();
    void hidePanels();
    void openOnly(const engine::Ref<engine::Object>& panel);
    void showChallenges(bool shown);
};

}  // namespace game
