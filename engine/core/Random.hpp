#pragma once

#include <cstdint>
#include <random>

namespace engine {

// Seedable random numbers. The draws do their own arithmetic on the raw generator so a seed gives
// the same sequence with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : generator_(seed) {}

    void seed(std::uint64_t value) { generator_.seed(value); }

    // A whole number uniform between the bounds, both included (in either order).
    int range(int low, int high);
    // A float uniform in [low, high], both included.
    float range(float low, float high);
    // A float uniform in [0, 1].
    float value();

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
