/*
 * Moves a scroll bar by one step per call and switches a pair of buttons on or off to match.
 * Increment and Decrement differ just in the sign of the step and in the end they pass to stepBy.
 */
#include "game/presentation/ScrollbarIncrementer.hpp"

#include <algorithm>

#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Scrollbar.hpp"

namespace game {

void ScrollbarIncrementer::Increment() {
    stepBy(Step, 1.0f);
}

void ScrollbarIncrementer::Decrement() {
    stepBy(-Step, 0.0f);
}

void ScrollbarIncrementer::stepBy(float step, float end) {
    engine::Scrollbar* bar = Target.get();
    engine::Button* other = TheOtherButton.get();
    if (bar == nullptr || other == nullptr) {
        world().log().error(describe() + ": Setup ScrollbarIncrementer first!");
        return;
    }
    // The clamp lands exactly on 0 or 1, which makes the plain comparison with end below reliable:
    // 0.95 + 0.1 becomes 1.0, and this button turns off.
    const float value = std::clamp(bar->value() + step, 0.0f, 1.0f);
    bar->setValue(value);
    if (engine::Button* own = getComponent<engine::Button>()) own->interactable = value != end;
    // A step away from the other button's end gives that button room again.
    other->interactable = true;
}

void ScrollbarIncrementer::reflect(engine::ClassBuilder<ScrollbarIncrementer>& c) {
    c.field("Target", &ScrollbarIncrementer::Target)
        .field("TheOtherButton", &ScrollbarIncrementer::TheOtherButton)
        .field("Step", &ScrollbarIncrementer::Step)
        .operation("Increment", &ScrollbarIncrementer::Increment)
        .operation("Decrement", &ScrollbarIncrementer::Decrement);
}

}  // namespace game
