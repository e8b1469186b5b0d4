/*
 * Runs the challenge canvas with two mechanisms: panels replace each other by being switched on
 * and off, while the pages inside a world panel only change their sibling order. Start closes the
 * canvas and leaves the opening panel ready inside it. Update then copies the saved unlock keys
 * into fields and enables the world buttons from those fields. The remaining public methods are
 * registered in reflect as named operations that move between the canvas, panels and pages.
 */
#include "game/challenges/ChallengesCanvasController.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {

// An empty reference is ignored, so callers need not test their objects first.
void show(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.get()) o->setActive(shown);
}

// Only reorders: the other page stays active, so neither page has to be switched back on later.
void bringToFront(const engine::Ref<engine::RectTransform>& page) {
    if (engine::RectTransform* p = page.get()) p->setAsLastSibling();
}

// Works one way. This class never sets interactable to false, so a button stays open even if its
// key later stops being 1.
void open(const engine::Ref<engine::Button>& button) {
    if (engine::Button* b = button.get()) b->interactable = true;
}

}  // namespace

// The unlockWorld fields are left out because they are copies of saved keys, filled in Start. Of
// the fields listed, only challengesButton is not marked required.
void ChallengesCanvasController::reflect(engine::ClassBuilder<ChallengesCanvasController>& c) {
    c.field("w1Button", &ChallengesCanvasController::w1Button)
        .required()
        .field("w2Button", &ChallengesCanvasController::w2Button)
        .required()
        .field("w3Button", &ChallengesCanvasController::w3Button)
        .required()
        .field("w4Button", &ChallengesCanvasController::w4Button)
        .required()
        .field("w5Button", &ChallengesCanvasController::w5Button)
        .required()
        .field("challengesButton", &ChallengesCanvasController::challengesButton)
        .field("challengesCanvas", &ChallengesCanvasController::challengesCanvas)
        .required()
        .field("world1Panel", &ChallengesCanvasController::world1Panel)
        .required()
        .field("world2Panel", &ChallengesCanvasController::world2Panel)
        .required()
        .field("world3Panel", &ChallengesCanvasController::world3Panel)
        .required()
        .field("world4Panel", &ChallengesCanvasController::world4Panel)
        .required()
        .field("world5Panel", &ChallengesCanvasController::world5Panel)
        .required()
        .field("openingpanel", &ChallengesCanvasController::openingpanel)
        .required()
        .field("W1P1", &ChallengesCanvasController::W1P1)
        .required()
        .field("W1P2", &ChallengesCanvasController::W1P2)
        .required()
        .field("W2P1", &ChallengesCanvasController::W2P1)
        .required()
        .field("W2P2", &ChallengesCanvasController::W2P2)
        .required()
        .field("b2Text", &ChallengesCanvasController::b2Text)
        .required()
        .field("b3Text", &ChallengesCanvasController::b3Text)
        .required()
        .operation("openChallenges", &ChallengesCanvasController::openChallenges)
        .operation("goHome", &ChallengesCanvasController::goHome)
        .operation("buttonOn", &ChallengesCanvasController::buttonOn)
        .operation("allpanelsoff", &ChallengesCanvasController::allpanelsoff)
        .operation("chooseworld1", &ChallengesCanvasController::chooseworld1)
        .operation("chooseworld2", &ChallengesCanvasController::chooseworld2)
        .operation("chooseworld3", &ChallengesCanvasController::chooseworld3)
        .operation("chooseworld4", &ChallengesCanvasController::chooseworld4)
        .operation("chooseworld5", &ChallengesCanvasController::chooseworld5)
        .operation("chooseW1P1", &ChallengesCanvasController::chooseW1P1)
        .operation("chooseW1P2", &ChallengesCanvasController::chooseW1P2)
        .operation("chooseW2P1", &ChallengesCanvasController::chooseW2P1)
        .operation("chooseW2P2", &ChallengesCanvasController::chooseW2P2);
}

void ChallengesCanvasController::Start() {
    show(challengesCanvas, false);
    allpanelsoff();
    show(openingpanel, true);
    const auto copies = unlocks();
    // The index is one below the world number: i = 0 reads ULW(1) into unlockWorld1, and i = 9
    // reads ULW(10) into unlockWorld10.
    for (std::size_t i = 0; i < copies.size(); ++i) {
        *copies[i] = keys::ULW(std::int32_t(i) + 1).read(world().prefs());
    }
}

void ChallengesCanvasController::Update() {
    const auto copies = unlocks();
    // Starts at 1, which is world 2, so unlockWorld1 keeps the value read in Start. Worlds 6 to 10
    // are copied too, although only the first five have buttons here.
    for (std::size_t i = 1; i < copies.size(); ++i) {
        *copies[i] = keys::ULW(std::int32_t(i) + 1).read(world().prefs());
    }
    if (unlockWorld1 == 1) open(w1Button);
    if (unlockWorld2 == 1) {
        open(w2Button);
        // Written again on each frame while the key is 1, so a caption set elsewhere would not
        // last.
        if (engine::Text* caption = b2Text.get()) caption->text = "Arctic Tundra";
    }
    if (unlockWorld3 == 1) {
        open(w3Button);
        if (engine::Text* caption = b3Text.get()) caption->text = "Coming Soon";
    }
    if (unlockWorld4 == 1) open(w4Button);
    if (unlockWorld5 == 1) open(w5Button);
}

// Hides the button that leads here; goHome does not bring it back, buttonOn does.
void ChallengesCanvasController::openChallenges() {
    show(challengesCanvas, true);
    if (engine::Button* b = challengesButton.get()) b->object().setActive(false);
}

// Resets the panels before closing, so the next openChallenges starts at the opening panel and not
// at the world last viewed.
void ChallengesCanvasController::goHome() {
    allpanelsoff();
    show(openingpanel, true);
    show(challengesCanvas, false);
}

void ChallengesCanvasController::buttonOn() {
    if (engine::Button* b = challengesButton.get()) b->object().setActive(true);
}

// Hides the opening panel as well, so a caller that wants something visible must show it after
// this call.
void ChallengesCanvasController::allpanelsoff() {
    // The list holds pointers so that the loop works on the fields themselves instead of copying
    // six references.
    for (const auto* panel :
         {&world1Panel, &world2Panel, &world3Panel, &world4Panel, &world5Panel, &openingpanel}) {
        show(*panel, false);
    }
}

// Puts the first page in front on each visit, whichever page was in front before.
void ChallengesCanvasController::chooseworld1() {
    showOnly(world1Panel);
    bringToFront(W1P1);
}

// Unlike world 1, the page order is left alone, so the page last brought to the front stays there.
void ChallengesCanvasController::chooseworld2() {
    showOnly(world2Panel);
}

void ChallengesCanvasController::chooseworld3() {
    showOnly(world3Panel);
}

void ChallengesCanvasController::chooseworld4() {
    showOnly(world4Panel);
}

void ChallengesCanvasController::chooseworld5() {
    showOnly(world5Panel);
}

void ChallengesCanvasController::chooseW1P1() {
    bringToFront(W1P1);
}

void ChallengesCanvasController::chooseW1P2() {
    bringToFront(W1P2);
}

void ChallengesCanvasController::chooseW2P1() {
    bringToFront(W2P1);
}

void ChallengesCanvasController::chooseW2P2() {
    bringToFront(W2P2);
}

// The order is a rule: position plus one must equal the world number, because Start and Update
// derive the key from it. The pointers lead into this object and must not outlive it.
std::array<std::int32_t*, 10> ChallengesCanvasController::unlocks() {
    return {&unlockWorld1, &unlockWorld2, &unlockWorld3, &unlockWorld4, &unlockWorld5,
            &unlockWorld6, &unlockWorld7, &unlockWorld8, &unlockWorld9, &unlockWorld10};
}

// Hiding has to come first; in the other order the chosen panel would be switched off again with
// the rest.
void ChallengesCanvasController::showOnly(const engine::Ref<engine::Object>& panel) {
    allpanelsoff();
    show(panel, true);
}

}  // namespace game
