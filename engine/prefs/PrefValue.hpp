#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <utility>

namespace engine {

// One stored value of the progress store; only the member matching `kind` is meaningful.
struct PrefValue {
    enum class Kind { Int, Float, String };

    Kind kind = Kind::Int;
    std::int32_t i = 0;
    float f = 0.0f;
    std::string s;

    static PrefValue ofInt(std::int32_t value) { return {Kind::Int, value, 0.0f, {}}; }
    static PrefValue ofFloat(float value) { return {Kind::Float, 0, value, {}}; }
    static PrefValue ofString(std::string value) {
        return {Kind::String, 0, 0.0f, std::move(value)};
    }

    // Floats compare by their bits: a NaN equals itself (so rewriting it is not a change) and
    // -0.0 differs from 0.0 (so the sign survives a save).
    friend bool operator==(const PrefValue& a, const PrefValue& b) {
        if (a.kind != b.kind) return false;
        switch (a.kind) {
            case Kind::Int:
                return a.i == b.i;
            case Kind::Float:
                return std::bit_cast<std::uint32_t>(a.f) == std::bit_cast<std::uint32_t>(b.f);
            case Kind::String:
                return a.s == b.s;
        }
        return false;
    }
};

}  // namespace engine
