#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {
class Prefs;
}  // namespace engine

namespace game {

// One key of the progress store and the kind of value it holds: a 32-bit integer, a float or a
// text. A missing key reads as its kind's zero (0, 0.0 or the empty text), which every key of
// the game takes to mean "nothing yet", so a fresh install needs no first write.
template <class Value>
class StoreKey {
    static_assert(std::is_same_v<Value, std::int32_t> || std::is_same_v<Value, float> ||
                      std::is_same_v<Value, std::string>,
                  "the store holds 32-bit integers, floats and texts");

public:
    explicit StoreKey(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    Value read(const engine::Prefs& prefs) const;
    void write(engine::Prefs& prefs, const Value& value) const;

private:
    std::string name_;
};

using IntKey = StoreKey<std::int32_t>;
using FloatKey = StoreKey<float>;
using TextKey = StoreKey<std::string>;

extern template class StoreKey<std::int32_t>;
extern template class StoreKey<float>;
extern template class StoreKey<std::string>;

}  // namespace game
