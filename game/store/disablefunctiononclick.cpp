#include "game/store/disablefunctiononclick.hpp"

namespace game {

void disablefunctiononclick::reflect(engine::ClassBuilder<disablefunctiononclick>& c) {
    c.operation("shutitdown", &disablefunctiononclick::shutitdown);
}

void disablefunctiononclick::Start() {
    mybutton = engine::refTo(getComponent<engine::Button>());
}

void disablefunctiononclick::shutitdown() {
    // A purchase in the frame this button starts in comes before its Start.
    if (!mybutton) mybutton = engine::refTo(getComponent<engine::Button>());
    if (mybutton) mybutton->interactable = false;
}

}  // namespace game
