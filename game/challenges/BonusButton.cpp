#include "game/challenges/BonusButton.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {

constexpr std::int32_t kBonusChallenge = 50;

}  // namespace

void BonusButton::reflect(engine::ClassBuilder<BonusButton>& c) {
    c.field("_world", &BonusButton::_world)
        .required()
        .field("_BB", &BonusButton::_BB)
        .required()
        .field("_bonusText", &BonusButton::_bonusText)
        .field("_panel", &BonusButton::_panel)
        .operation("BonusChallenge", &BonusButton::BonusChallenge);
}

void BonusButton::Start() {
    if (engine::Button* b = _BB.get()) b->object().setActive(false);
    if (engine::Object* panel = _panel.get()) panel->setActive(false);
    if (engine::Text* text = _bonusText.get()) text->object().setActive(false);
}

void BonusButton::Update() {
    _active = keys::bonus(_world).read(world().prefs());
    engine::Button* b = _BB.get();
    if (b == nullptr) return;
    if (_active == 1) b->object().setActive(true);
    // The board gives its own buttons the selected look; once another choice replaces the bonus
    // challenge this one lets go of it, so only one button of the board looks chosen.
    if (keys::activeChallenge(_world).read(world().prefs()) != kBonusChallenge) b->selected = false;
}

void BonusButton::BonusChallenge() {
    keys::activeChallenge(_world).write(world().prefs(), kBonusChallenge);
    if (engine::Button* b = _BB.get()) b->selected = true;
}

}  // namespace game
