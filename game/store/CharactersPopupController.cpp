/*
 * Runs a pop-up that shows one text page at a time on a common panel with a close button. Opening
 * a page first switches everything off, then turns on the panel, that page and the button, so two
 * pages are not shown together. The feedback page does the same and then starts a mail. Start
 * hides everything, so the pop-up begins closed.
 */
#include "game/store/CharactersPopupController.hpp"

#include "engine/core/World.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/store/MailtoAddress.hpp"

namespace game {

void CharactersPopupController::reflect(engine::ClassBuilder<CharactersPopupController>& c) {
    c.field("CharacterPopupPanel", &CharactersPopupController::CharacterPopupPanel)
        .required()
        .field("closePopUpButton", &CharactersPopupController::closePopUpButton)
        .required()
        .field("billText", &CharactersPopupController::billText)
        .required()
        .field("batText", &CharactersPopupController::batText)
        .required()
        .field("carrotText", &CharactersPopupController::carrotText)
        .required()
        .field("dartText", &CharactersPopupController::dartText)
        .required()
        .field("emailText", &CharactersPopupController::emailText)
        .required()
        .operation("allTextsOff", &CharactersPopupController::allTextsOff)
        .operation("aboutBill", &CharactersPopupController::aboutBill)
        .operation("aboutBat", &CharactersPopupController::aboutBat)
        .operation("aboutCarrot", &CharactersPopupController::aboutCarrot)
        .operation("aboutDart", &CharactersPopupController::aboutDart)
        .operation("aboutEmail", &CharactersPopupController::aboutEmail)
        .operation("SendEmail", &CharactersPopupController::SendEmail);
}

void CharactersPopupController::Start() {
    allTextsOff();
    Soundz = world().componentWithTag<SoundArray>("SoundManager");
}

// Closes the whole pop-up, and also serves as the reset before another page is shown.
void CharactersPopupController::allTextsOff() {
    CharacterPopupPanel->setActive(false);
    closePopUpButton->setActive(false);
    // The list holds pointers, so no reference is copied. A new page must be added here too, or it
    // would stay visible when another one opens.
    for (const auto* page : {&billText, &batText, &carrotText, &dartText, &emailText}) {
        (*page)->object().setActive(false);
    }
}

void CharactersPopupController::showPage(const engine::Ref<engine::Text>& page) {
    allTextsOff();
    CharacterPopupPanel->setActive(true);
    page->object().setActive(true);
    closePopUpButton->setActive(true);
    // When no sound array was found, or Start has not run yet, the page still opens, only
    // silently.
    if (Soundz) Soundz->softButtonclickCLOSED();
}

void CharactersPopupController::aboutBill() {
    showPage(billText);
}
void CharactersPopupController::aboutBat() {
    showPage(batText);
}
void CharactersPopupController::aboutCarrot() {
    showPage(carrotText);
}
void CharactersPopupController::aboutDart() {
    showPage(dartText);
}

// Follows the steps of showPage, but with the click before the panel appears. The mail comes last,
// when the page is already active.
void CharactersPopupController::aboutEmail() {
    allTextsOff();
    if (Soundz) Soundz->softButtonclickCLOSED();
    CharacterPopupPanel->setActive(true);
    emailText->object().setActive(true);
    closePopUpButton->setActive(true);
    SendEmail();
}

// Registered as an operation as well, so a mail can be started without going through aboutEmail.
void CharactersPopupController::SendEmail() {
    MailtoAddress::send(world(), MailtoAddress::kFeedbackRecipient, kSubject, kBody);
}

// Only hands the text to the mail helper; SendEmail passes its subject and body on without calling
// this.
std::string CharactersPopupController::MyEscapeURL(const std::string& URL) {
    return MailtoAddress::escape(URL);
}

}  // namespace game
