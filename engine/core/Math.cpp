/*
 * Rotates vectors and converts colours to and from hex text. Parsing divides each byte by 255 and
 * printing multiplies and rounds, so a parsed colour prints the same digits again, in lower case
 * and with alpha always included.
 */
#include "engine/core/Math.hpp"

#include <algorithm>
#include <cstdio>
#include <numbers>

namespace engine {

Vec2 Vec2::rotated(float degrees) const {
    if (degrees == 0.0f) return *this;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Positive angles turn +x towards +y: (1, 0) by 90 degrees gives about (0, 1).
    return {x * c - y * s, x * s + y * c};
}

std::optional<Color> Color::fromHex(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    unsigned values[4] = {0, 0, 0, 255};
    const std::size_t channels = (text.size() - 1) / 2;
    for (std::size_t i = 0; i < channels; ++i) {
        unsigned v = 0;
        for (std::size_t k = 0; k < 2; ++k) {
            const char c = text[1 + i * 2 + k];
            // Moves the first digit up to make room for the second: "a0" gives 10, then 10 * 16 +
            // 0 = 160.
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= unsigned(c - 'A' + 10);
            else
                return std::nullopt;
        }
        values[i] = v;
    }
    return Color{values[0] / 255.0f, values[1] / 255.0f, values[2] / 255.0f, values[3] / 255.0f};
}

std::uint8_t Color::toByte(float v) {
    // Clamping first keeps an out-of-range channel from wrapping in the byte; 0.5 gives 127.5,
    // which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

std::string Color::toHex() const {
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", r8(), g8(), b8(), a8());
    return buffer;
}

}  // namespace engine
