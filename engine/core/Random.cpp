#include "engine/core/Random.hpp"

#include <algorithm>
#include <utility>

namespace engine {

int Random::range(int low, int high) {
    if (low > high) std::swap(low, high);
    const std::uint64_t span = std::uint64_t(std::int64_t(high) - std::int64_t(low)) + 1;
    // Rejection keeps the draw unbiased for spans that do not divide 2^64.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t raw = generator_();
    while (raw >= limit) raw = generator_();
    return int(std::int64_t(low) + std::int64_t(raw % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 reaches both 0 and 1 exactly.
    constexpr std::uint64_t kSteps = (1u << 24) - 1;
    return float(double(generator_() >> 40) / double(kSteps));
}

float Random::range(float low, float high) {
    // Rounding can carry low + (high - low) just past high; the bounds are a promise.
    const float drawn = low + (high - low) * value();
    return std::clamp(drawn, std::min(low, high), std::max(low, high));
}

}  // namespace engine
