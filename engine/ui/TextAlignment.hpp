#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/FieldTraits.hpp"
#include "engine/render/TextStyle.hpp"

namespace engine {

// Where a text sits in its rectangle; scene data names it "UpperLeft", "MiddleCenter",
// "LowerRight" and so on.
struct TextAlignment {
    VerticalAlign vertical = VerticalAlign::Top;
    HorizontalAlign horizontal = HorizontalAlign::Left;

    static std::optional<TextAlignment> fromName(std::string_view name);
    std::string name() const;
    constexpr bool operator==(const TextAlignment&) const = default;
};

template <>
struct FieldTraits<TextAlignment> : ScalarTraits<TextAlignment> {
    static constexpr FieldKind kind = FieldKind::Text;
    static TextAlignment fromJson(const nlohmann::json& v, ValueResolver&);
    static nlohmann::json toJson(const TextAlignment& v) { return v.name(); }
};

}  // namespace engine
