/*
 * Writes a preset entry into the world's prefs when one of its two operations runs. Both use name
 * as the key: setThatInt stores value as a number, setthatString stores words as text.
 */
#include "game/store/MasterCheckPref.hpp"

#include "engine/core/World.hpp"
#include "game/state/StoreKey.hpp"

namespace game {

void MasterCheckPref::reflect(engine::ClassBuilder<MasterCheckPref>& c) {
    c.field("type", &MasterCheckPref::type)
        .field("name", &MasterCheckPref::name)
        .required()
        .field("words", &MasterCheckPref::words)
        .field("value", &MasterCheckPref::value)
        .operation("setThatInt", &MasterCheckPref::setThatInt)
        .operation("setthatString", &MasterCheckPref::setthatString);
}

void MasterCheckPref::setThatInt() {
    IntKey(name).write(world().prefs(), value);
}

void MasterCheckPref::setthatString() {
    TextKey(name).write(world().prefs(), words);
}

}  // namespace game
