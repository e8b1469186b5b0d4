/*
 * Ties one world's challenge buttons, labels and information panel to the progress store, which
 * keeps the active challenge number and a completion flag per challenge. The numbered and bonus
 * clicks all go through choose(), which opens the panel, shows that challenge's label and stores
 * the number at once. Declining therefore has to write 0 back, while accepting has nothing left to
 * save. Update() reads the store again in every frame, so the selected look and the greyed-out
 * buttons follow the stored values and not the last click.
 */
#include "game/challenges/worldchallenges.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {

constexpr std::int32_t kBonusEntry = 22;

}  // namespace

void worldchallenges::reflect(engine::ClassBuilder<worldchallenges>& c) {
    // `_offSwitch` is the one field not marked required: Update() grows it to the button count and
    // fills it from the store.
    c.field("world", &worldchallenges::world)
        .required()
        .field("accept", &worldchallenges::accept)
        .required()
        .field("decline", &worldchallenges::decline)
        .required()
        .field("_cb", &worldchallenges::_cb)
        .required()
        .field("_offSwitch", &worldchallenges::_offSwitch)
        .field("_ct", &worldchallenges::_ct)
        .required()
        .field("infoPanel", &worldchallenges::infoPanel)
        .required()
        .operation("click1", &worldchallenges::click1)
        .operation("click2", &worldchallenges::click2)
        .operation("click3", &worldchallenges::click3)
        .operation("click4", &worldchallenges::click4)
        .operation("click5", &worldchallenges::click5)
        .operation("click6", &worldchallenges::click6)
        .operation("click7", &worldchallenges::click7)
        .operation("click8", &worldchallenges::click8)
        .operation("click9", &worldchallenges::click9)
        .operation("click10", &worldchallenges::click10)
        .operation("click11", &worldchallenges::click11)
        .operation("click12", &worldchallenges::click12)
        .operation("click13", &worldchallenges::click13)
        .operation("click14", &worldchallenges::click14)
        .operation("click15", &worldchallenges::click15)
        .operation("click16", &worldchallenges::click16)
        .operation("click17", &worldchallenges::click17)
        .operation("click18", &worldchallenges::click18)
        .operation("click19", &worldchallenges::click19)
        .operation("click20", &worldchallenges::click20)
        .operation("click21", &worldchallenges::click21)
        .operation("clickBONUS", &worldchallenges::clickBONUS)
        .operation("chooseyes", &worldchallenges::chooseyes)
        .operation("choosenevermind", &worldchallenges::choosenevermind)
        .operation("openpanel", &worldchallenges::openpanel)
        .operation("closepanel", &worldchallenges::closepanel);
}

void worldchallenges::Start() {
    hideLabels();
    if (engine::RectTransform* panel = infoPanel.get()) panel->object().setActive(false);
    // The choice outlives the scene, so a challenge picked earlier gets its mark back here without
    // a click.
    _switch = keys::activeChallenge(world).read(game().prefs());
    select(_switch);
}

void worldchallenges::Update() {
    // The mark follows the stored choice, so the bonus button's 50 takes it off every button.
    _switch = keys::activeChallenge(world).read(game().prefs());
    select(_switch);
    // The loop below writes `_offSwitch[n]` for every button index, so a shorter list from the
    // scene data has to grow first.
    if (_offSwitch.size() < _cb.size()) _offSwitch.resize(_cb.size(), 0);
    for (std::size_t n = 0; n < _cb.size(); ++n) {
        _offSwitch[n] = keys::challengeDone(world, std::int32_t(n)).read(game().prefs());
        engine::Button* button = _cb[n].get();
        // The flag is mirrored before this test, so an entry without a button still has its
        // completion state kept.
        if (button == nullptr) continue;
        // Only 1 and 0 change the button; with another stored value it keeps the state it had.
        if (_offSwitch[n] == 1) button->interactable = false;
        if (_offSwitch[n] == 0) button->interactable = true;
    }
}

void worldchallenges::select(std::int32_t challenge) {
    for (std::size_t n = 0; n < _cb.size(); ++n) {
        if (engine::Button* button = _cb[n].get()) {
            // With 3 the button at index 3 is marked and the others are cleared in the same pass.
            // A negative number marks none, as the sign is tested before the cast to an unsigned
            // index.
            button->selected = challenge >= 0 && std::size_t(challenge) == n;
        }
    }
}

void worldchallenges::choose(std::int32_t challenge) {
    // Has to run before the label is shown, because openpanel() hides every label.
    openpanel();
    // A number beyond the label list opens the panel without a label, and the choice is stored all
    // the same.
    if (challenge >= 0 && std::size_t(challenge) < _ct.size()) {
        if (engine::Text* label = _ct[std::size_t(challenge)].get())
            label->object().setActive(true);
    }
    keys::activeChallenge(world).write(game().prefs(), challenge);
    // Keeps the field in step with the store until Update() reads it again.
    _switch = challenge;
}

void worldchallenges::click1() {
    choose(1);
}
void worldchallenges::click2() {
    choose(2);
}
void worldchallenges::click3() {
    choose(3);
}
void worldchallenges::click4() {
    choose(4);
}
void worldchallenges::click5() {
    choose(5);
}
void worldchallenges::click6() {
    choose(6);
}
void worldchallenges::click7() {
    choose(7);
}
void worldchallenges::click8() {
    choose(8);
}
void worldchallenges::click9() {
    choose(9);
}
void worldchallenges::click10() {
    choose(10);
}
void worldchallenges::click11() {
    choose(11);
}
void worldchallenges::click12() {
    choose(12);
}
void worldchallenges::click13() {
    choose(13);
}
void worldchallenges::click14() {
    choose(14);
}
void worldchallenges::click15() {
    choose(15);
}
void worldchallenges::click16() {
    choose(16);
}
void worldchallenges::click17() {
    choose(17);
}
void worldchallenges::click18() {
    choose(18);
}
void worldchallenges::click19() {
    choose(19);
}
void worldchallenges::click20() {
    choose(20);
}
void worldchallenges::click21() {
    choose(21);
}
void worldchallenges::clickBONUS() {
    choose(kBonusEntry);
}

void worldchallenges::chooseyes() {
    closepanel();
}

void worldchallenges::choosenevermind() {
    // The choice made before the click is not brought back: with 3 active, clicking 5 and
    // declining leaves 0.
    keys::activeChallenge(world).write(game().prefs(), 0);
    _switch = 0;
    closepanel();
}

void worldchallenges::openpanel() {
    if (engine::RectTransform* panel = infoPanel.get()) panel->object().setActive(true);
    // Clears the label of an earlier click when another challenge is picked while the panel is
    // still open.
    hideLabels();
    if (engine::RectTransform* panel = infoPanel.get()) panel->setAsLastSibling();
    showButtons(true);
}

void worldchallenges::closepanel() {
    if (engine::RectTransform* panel = infoPanel.get()) panel->object().setActive(false);
    showButtons(false);
    hideLabels();
}

void worldchallenges::hideLabels() {
    // Entries without a label are skipped, so the list may have gaps and still keep its numbering.
    for (const auto& label : _ct) {
        if (engine::Text* text = label.get()) text->object().setActive(false);
    }
}

void worldchallenges::showButtons(bool shown) {
    if (engine::Button* b = accept.get()) b->object().setActive(shown);
    if (engine::Button* b = decline.get()) b->object().setActive(shown);
}

}  // namespace game
