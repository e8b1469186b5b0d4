/*
 * Runs the store's main screen: it keeps the coin and sauce counters on display, opens one of four
 * panels at a time and saves the wallet before the player leaves. Opening goes through openOnly,
 * which closes the other panels and hides challenges; goHome closes them and shows challenges
 * again. Update reads the Reward afresh each frame, so a purchase needs no call here to refresh
 * the texts. Fields marked required in reflect are used without a null check.
 */
#include "game/store/StoreController.hpp"

#include <string>

#include "engine/core/World.hpp"
#include "engine/services/Application.hpp"
#include "game/rewards/Reward.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/state/Keys.hpp"
#include "game/state/Scenes.hpp"

namespace game {

void StoreController::reflect(engine::ClassBuilder<StoreController>& c) {
    c.field("inventoryPanel", &StoreController::inventoryPanel)
        .required()
        .field("tabsHolder", &StoreController::tabsHolder)
        .required()
        .field("freeCoinsButton", &StoreController::freeCoinsButton)
        .required()
        .field("buyCoinsPanel", &StoreController::buyCoinsPanel)
        .required()
        .field("buypowerUpsPanel", &StoreController::buypowerUpsPanel)
        .required()
        .field("buyCoinsButton", &StoreController::buyCoinsButton)
        .required()
        .field("menubutton", &StoreController::menubutton)
        .required()
        .field("buyPowerUpsButton", &StoreController::buyPowerUpsButton)
        .required()
        .field("showPowerUpsPanel", &StoreController::showPowerUpsPanel)
        .required()
        .field("challenges", &StoreController::challenges)
        .field("KoinzText", &StoreController::KoinzText)
        .required()
        .field("bottlesText", &StoreController::bottlesText)
        .required()
        .field("greenSaucebottlesText", &StoreController::greenSaucebottlesText)
        .required()
        .field("bluesaucebottlesText", &StoreController::bluesaucebottlesText)
        .required()
        .field("yellowbottlesText", &StoreController::yellowbottlesText)
        .required()
        .field("orangebottlesText", &StoreController::orangebottlesText)
        .required()
        .field("rewardz", &StoreController::rewardz)
        .required()
        .field("soundz", &StoreController::soundz)
        .required()
        .operation("MainMenu", &StoreController::MainMenu)
        .operation("PlayGame", &StoreController::PlayGame)
        .operation("quitGame", &StoreController::quitGame)
        .operation("killAllPanels", &StoreController::killAllPanels)
        .operation("openPowerUpsPanel", &StoreController::openPowerUpsPanel)
        .operation("closePowerUpsPanel", &StoreController::closePowerUpsPanel)
        .operation("openbuyCoinsPanel", &StoreController::openbuyCoinsPanel)
        .operation("closeBuyCoinsPanel", &StoreController::closeBuyCoinsPanel)
        .operation("openInventoryPanel", &StoreController::openInventoryPanel)
        .operation("openInventoryTabs", &StoreController::openInventoryTabs)
        .operation("buttonsOn", &StoreController::buttonsOn)
        .operation("killButtons", &StoreController::killButtons)
        .operation("goHome", &StoreController::goHome);
}

void StoreController::Start() {
    // Whatever the scene data left active, the store opens with its panels closed and challenges
    // visible.
    buyCoinsPanel->setActive(false);
    buypowerUpsPanel->setActive(false);
    showPowerUpsPanel->setActive(false);
    inventoryPanel->setActive(false);
    tabsHolder->setActive(false);
    showChallenges(true);
    freeCoinsButton->setActive(false);
}

void StoreController::Update() {
    const Reward& wallet = *rewardz;
    // The red sauce and coin labels have a space after the X and the others have none: a count of
    // 3 reads "X 3" or "X3".
    bottlesText->text = "X " + std::to_string(wallet.SauceBottlez);
    greenSaucebottlesText->text = "X" + std::to_string(wallet.greenSauceBottles);
    bluesaucebottlesText->text = "X" + std::to_string(wallet.bluesauceBottles);
    yellowbottlesText->text = "X" + std::to_string(wallet.yellowsauceBottles);
    orangebottlesText->text = "X" + std::to_string(wallet.orangesauceBottles);
    KoinzText->text = "X " + std::to_string(wallet.Coinz);
}

void StoreController::saveWallet() {
    // Coins and sauces are saved by separate calls, so a way out of the store needs both.
    rewardz->SaveDemCoins();
    rewardz->SaveDemSauces();
}

void StoreController::MainMenu() {
    // Saved before the scene change is requested, so the save does not depend on what the load
    // does to this scene's objects.
    saveWallet();
    world().loadScene(scenes::menu);
}

void StoreController::PlayGame() {
    saveWallet();
    world().loadScene(scenes::garden);
}

void StoreController::quitGame() {
    soundz->bybyebutton();
    saveWallet();
    // The 0 has to be in the prefs before the quit is requested; without an Application service
    // the saves still happen and no quit is requested.
    keys::beenpressd.write(world().prefs(), 0);
    if (auto* application = world().system<engine::Application>()) application->requestQuit();
}

// Makes no sound itself, so goHome and killAllPanels each play the slide sound once.
// showPowerUpsPanel is not among these; closePowerUpsPanel hides it.
void StoreController::hidePanels() {
    buyCoinsPanel->setActive(false);
    buypowerUpsPanel->setActive(false);
    inventoryPanel->setActive(false);
    tabsHolder->setActive(false);
}

void StoreController::killAllPanels() {
    soundz->panelSlideOpen();
    hidePanels();
}

void StoreController::openOnly(const engine::Ref<engine::Object>& panel) {
    // Closing comes first because the panel is itself one of the four that hidePanels turns off;
    // activated earlier, it would be hidden at once.
    killAllPanels();
    panel->setActive(true);
    showChallenges(false);
}

void StoreController::showChallenges(bool shown) {
    // challenges is the one field reflect does not require, hence the check.
    if (challenges) challenges->object().setActive(shown);
}

void StoreController::openPowerUpsPanel() {
    openOnly(buypowerUpsPanel);
}

void StoreController::closePowerUpsPanel() {
    buypowerUpsPanel->setActive(false);
    showPowerUpsPanel->setActive(false);
    // Closing a panel this way turns the three buttons on again, which undoes an earlier
    // killButtons.
    buttonsOn();
}

void StoreController::openbuyCoinsPanel() {
    openOnly(buyCoinsPanel);
}

void StoreController::closeBuyCoinsPanel() {
    buyCoinsPanel->setActive(false);
    buttonsOn();
}

void StoreController::openInventoryPanel() {
    openOnly(inventoryPanel);
}

void StoreController::openInventoryTabs() {
    openOnly(tabsHolder);
}

void StoreController::buttonsOn() {
    buyPowerUpsButton->setActive(true);
    buyCoinsButton->setActive(true);
    menubutton->setActive(true);
}

void StoreController::killButtons() {
    buyCoinsButton->setActive(false);
    buyPowerUpsButton->setActive(false);
    menubutton->setActive(false);
}

void StoreController::goHome() {
    soundz->panelSlideOpen();
    hidePanels();
    showChallenges(true);
}

}  // namespace game
