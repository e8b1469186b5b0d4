/*
 * Registers the store's component types with the engine registry, each under a string that repeats
 * its class name letter for letter. The headers above the function supply the classes that the
 * template calls name.
 */
#include "game/store/StoreComponents.hpp"

#include "engine/reflect/Registry.hpp"
#include "game/store/AddItemToInventory.hpp"
#include "game/store/CharactersPopupController.hpp"
#include "game/store/DisableParent.hpp"
#include "game/store/DisplayMe.hpp"
#include "game/store/EmailMe.hpp"
#include "game/store/LoadPanel.hpp"
#include "game/store/LoadSOLDslots.hpp"
#include "game/store/MailSender.hpp"
#include "game/store/MasterCheckPref.hpp"
#include "game/store/NEWloadSOLD.hpp"
#include "game/store/PanelControllerScript.hpp"
#include "game/store/PreLoader.hpp"
#include "game/store/RetroShop.hpp"
#include "game/store/SetEquipPref.hpp"
#include "game/store/ShopPanelsController.hpp"
#include "game/store/ShoppingMenuController.hpp"
#include "game/store/SlotsForShop.hpp"
#include "game/store/StoreController.hpp"
#include "game/store/TESTIT.hpp"
#include "game/store/buttoncheck.hpp"
#include "game/store/clearslotprefs.hpp"
#include "game/store/disablefunctiononclick.hpp"
#include "game/store/loadsoldACCS.hpp"
#include "game/store/loadsoldClothes.hpp"
#include "game/store/mynameiswhat.hpp"
#include "game/store/togglecoinsButton.hpp"
#include "game/store/toggleinventorybutton.hpp"

namespace game {

// A new store component takes its header above and a line here. The strings keep the capitals of
// the class names, which vary: StoreController, but togglecoinsButton.
void registerStoreComponents(engine::Registry& registry) {
    registry.add<StoreController>("StoreController");
    registry.add<ShopPanelsController>("ShopPanelsController");
    registry.add<ShoppingMenuController>("ShoppingMenuController");
    registry.add<togglecoinsButton>("togglecoinsButton");
    registry.add<toggleinventorybutton>("toggleinventorybutton");
    // RetroShop's reflect is empty, so this line gives the registry a name without fields or
    // operations.
    registry.add<RetroShop>("RetroShop");
    registry.add<AddItemToInventory>("AddItemToInventory");
    // SoldSlotsLoader itself has no line: its markerFor is pure virtual, so no object of it can be
    // created. A page class that defines markerFor, such as this one, is registered instead.
    registry.add<LoadSOLDslots>("LoadSOLDslots");
    registry.add<loadsoldACCS>("loadsoldACCS");
    registry.add<loadsoldClothes>("loadsoldClothes");
    registry.add<LoadPanel>("LoadPanel");
    registry.add<PreLoader>("PreLoader");
    // The two above mark slots full from the stored item numbers; this one clears the mark of a
    // slot that holds no button.
    registry.add<SlotsForShop>("SlotsForShop");
    registry.add<clearslotprefs>("clearslotprefs");
    registry.add<disablefunctiononclick>("disablefunctiononclick");
    registry.add<DisableParent>("DisableParent");
    registry.add<DisplayMe>("DisplayMe");
    registry.add<MasterCheckPref>("MasterCheckPref");
    registry.add<SetEquipPref>("SetEquipPref");
    registry.add<TESTIT>("TESTIT");
    registry.add<NEWloadSOLD>("NEWloadSOLD");
    registry.add<buttoncheck>("buttoncheck");
    registry.add<mynameiswhat>("mynameiswhat");
    registry.add<CharactersPopupController>("CharactersPopupController");
    registry.add<PanelControllerScript>("PanelControllerScript");
    // EmailMe and MailSender both expose an operation called SendEmail, so the component name is
    // what tells them apart.
    registry.add<EmailMe>("EmailMe");
    registry.add<MailSender>("MailSender");
}

}  // namespace game
