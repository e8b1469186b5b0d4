/*
 * Provides small value types for 2D vectors and RGBA colours. Vector arithmetic returns new
 * values, apart from the compound assignments, which change the vector in place. Colours hold
 * floats and become bytes only when read through the 8-bit accessors or printed as hex.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor must be non-zero for the result to be finite.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares the floats exactly, so values that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    float length() const { return std::sqrt(x * x + y * y); }
    // Multiplies axis by axis: (2, 3) scaled by (4, -1) gives (8, -3).
    constexpr Vec2 scaled(Vec2 s) const { return {x * s.x, y * s.y}; }
    Vec2 rotated(float degrees) const;
};

// Colours are linear 0..1 floats with alpha; content writes them as "#rrggbb" or "#rrggbbaa".
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    // Empty unless the text is '#' and exactly 6 or 8 hex digits of either case; with 6, alpha
    // becomes 1.
    static std::optional<Color> fromHex(const std::string& text);
    std::string toHex() const;
    std::uint8_t r8() const { return toByte(r); }
    std::uint8_t g8() const { return toByte(g); }
    std::uint8_t b8() const { return toByte(b); }
    std::uint8_t a8() const { return toByte(a); }

private:
    static std::uint8_t toByte(float v);
};

}  // namespace engine
