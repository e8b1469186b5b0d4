/*
 * Sends each key's reads and writes to the preferences call that matches its value kind, chosen at
 * compile time.
 */
#include "game/state/StoreKey.hpp"

#include "engine/prefs/Prefs.hpp"

namespace game {

template <class Value>
Value StoreKey<Value>::read(const engine::Prefs& prefs) const {
    if constexpr (std::is_same_v<Value, std::int32_t>) {
        return prefs.getInt(name_);
    } else if constexpr (std::is_same_v<Value, float>) {
        return prefs.getFloat(name_);
    } else {
        // The class admits just three kinds, so what is left here is text.
        return prefs.getString(name_);
    }
}

template <class Value>
void StoreKey<Value>::write(engine::Prefs& prefs, const Value& value) const {
    if constexpr (std::is_same_v<Value, std::int32_t>) {
        prefs.setInt(name_, value);
    } else if constexpr (std::is_same_v<Value, float>) {
        prefs.setFloat(name_, value);
    } else {
        prefs.setString(name_, value);
    }
}

// The member bodies are visible only here, so these lines supply them to other code; a new kind
// needs a line here and an extern one in the header.
template class StoreKey<std::int32_t>;
template class StoreKey<float>;
template class StoreKey<std::string>;

}  // namespace game
