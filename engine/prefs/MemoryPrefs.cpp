/*
 * Keeps typed values in a sorted map: getters go through find, setters through put, which also
 * reports whether anything changed.
 */
#include "engine/prefs/MemoryPrefs.hpp"

namespace engine {

std::int32_t MemoryPrefs::getInt(const std::string& key) const {
    const PrefValue* value = find(key);
    // Kinds are not converted: after setFloat(key, 2.5f) this returns 0, not 2.
    return value && value->kind == PrefValue::Kind::Int ? value->i : 0;
}

float MemoryPrefs::getFloat(const std::string& key) const {
    const PrefValue* value = find(key);
    return value && value->kind == PrefValue::Kind::Float ? value->f : 0.0f;
}

std::string MemoryPrefs::getString(const std::string& key) const {
    const PrefValue* value = find(key);
    return value && value->kind == PrefValue::Kind::String ? value->s : std::string();
}

void MemoryPrefs::setInt(const std::string& key, std::int32_t value) {
    put(key, PrefValue::ofInt(value));
}

void MemoryPrefs::setFloat(const std::string& key, float value) {
    put(key, PrefValue::ofFloat(value));
}

void MemoryPrefs::setString(const std::string& key, const std::string& value) {
    put(key, PrefValue::ofString(value));
}

std::vector<std::pair<std::string, PrefValue>> MemoryPrefs::entries() const {
    // The map's order gives the sorting by key that Prefs promises.
    return {values_.begin(), values_.end()};
}

const PrefValue* MemoryPrefs::find(const std::string& key) const {
    const auto it = values_.find(key);
    // Points into the map, so a later put on this key changes what the caller sees.
    return it == values_.end() ? nullptr : &it->second;
}

bool MemoryPrefs::put(const std::string& key, PrefValue value) {
    const auto [it, inserted] = values_.try_emplace(key, value);
    if (inserted) return true;
    // SqlitePrefs marks a key dirty only on true, so rewriting an equal value causes no save.
    if (it->second == value) return false;
    it->second = std::move(value);
    return true;
}

}  // namespace engine
