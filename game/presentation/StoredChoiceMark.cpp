/*
 * Turns a configured key name into a pointer to one of three settings keys, then compares that
 * key's value with each button's number on every update.
 */
#include "game/presentation/StoredChoiceMark.hpp"

#include <array>
#include <stdexcept>

#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "game/state/Keys.hpp"

namespace game {

// An unmatched name throws here, which is why Update can use key_ without a null check.
void StoredChoiceMark::Awake() {
    const std::array<const IntKey*, 3> choiceKeys{&keys::layout, &keys::Bground, &keys::BGMusic};
    for (const IntKey* key : choiceKeys) {
        if (key->name() == storeKey) key_ = key;
    }
    if (key_ == nullptr) {
        throw std::invalid_argument("storeKey \"" + storeKey +
                                    "\" is not a settings choice (layout, Bground, BGMusic)");
    }
}

void StoredChoiceMark::Update() {
    const int stored = key_->read(world().prefs());
    // With 0 stored and missingMeans 2, chosen is 2 and choices[1] is the button marked.
    const int chosen = stored == 0 ? missingMeans : stored;
    for (std::size_t k = 0; k < choices.size(); ++k) {
        if (engine::Button* b = choices[k].get()) b->selected = chosen == int(k) + 1;
    }
}

void StoredChoiceMark::reflect(engine::ClassBuilder<StoredChoiceMark>& c) {
    c.field("storeKey", &StoredChoiceMark::storeKey)
        .field("choices", &StoredChoiceMark::choices)
        .field("missingMeans", &StoredChoiceMark::missingMeans);
}

}  // namespace game
