/*
 * Remembers where up to five buttons stand at start and keeps putting them back there, raised by
 * the amount of the stored layout. The choose methods only write the key; the next update reads it
 * and moves the buttons. Start has to run first, since it fills both the positions and the rises.
 */
#include "game/presentation/buttonLayout.hpp"

#include <algorithm>
#include <array>

#include "engine/core/World.hpp"
#include "engine/prefs/Prefs.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {

constexpr std::size_t kButtons = 5;

}  // namespace

void buttonLayout::Start() {
    diry1 = 75;
    diry2 = 150;
    const std::array<engine::Vec2*, kButtons> stored{&ogPos1, &ogPos2, &ogPos3, &ogPos4, &ogPos5};
    // A shorter list is handled up to its length, and entries after the fifth are left alone.
    const std::size_t n = std::min(kButtons, buttons.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (const engine::Object* b = buttons[k].get()) *stored[k] = b->transform().position();
    }
}

void buttonLayout::Update() {
    layout = keys::layout.read(world().prefs());
    switch (layout) {
        case 1:
            placeAll(0.0f);
            break;
        case 2:
            placeAll(float(diry1));
            break;
        case 3:
            placeAll(float(diry2));
            break;
        // An unlisted value, such as 0, moves nothing.
        default:
            break;
    }
}

// Adds the rise to the remembered place, not the current one, so calling it every frame does not
// climb: a start height of 40 stays at 115 in layout 2.
void buttonLayout::placeAll(float rise) {
    const std::array<engine::Vec2, kButtons> start{ogPos1, ogPos2, ogPos3, ogPos4, ogPos5};
    const std::size_t n = std::min(kButtons, buttons.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (engine::Object* b = buttons[k].get()) {
            b->transform().setPosition({start[k].x, start[k].y + rise});
        }
    }
}

void buttonLayout::chooselayout1() {
    keys::layout.write(world().prefs(), 1);
}
void buttonLayout::chooselayout2() {
    keys::layout.write(world().prefs(), 2);
}
void buttonLayout::chooselayout3() {
    keys::layout.write(world().prefs(), 3);
}

void buttonLayout::reflect(engine::ClassBuilder<buttonLayout>& c) {
    c.field("buttons", &buttonLayout::buttons)
        .operation("chooselayout1", &buttonLayout::chooselayout1)
        .operation("chooselayout2", &buttonLayout::chooselayout2)
        .operation("chooselayout3", &buttonLayout::chooselayout3);
}

}  // namespace game
