/*
 * Defines the direction setting that Slider and Scrollbar share, splits it into an axis and a
 * sense, and lets reflection store it as text.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/reflect/FieldTraits.hpp"

namespace engine {

// Which way a slider or scroll bar grows; scene data names it "LeftToRight", "RightToLeft",
// "BottomToTop" or "TopToBottom".
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

std::optional<SlideDirection> slideDirectionFromName(std::string_view name);
std::string slideDirectionName(SlideDirection direction);
constexpr bool isVertical(SlideDirection d) {
    return d == SlideDirection::BottomToTop || d == SlideDirection::TopToBottom;
}
// Reversed directions start at the right or top, against growing x or y, so callers mirror a
// fraction t to 1 - t.
constexpr bool isReversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

template <>
struct FieldTraits<SlideDirection> : ScalarTraits<SlideDirection> {
    static constexpr FieldKind kind = FieldKind::Text;
    static SlideDirection fromJson(const nlohmann::json& v, ValueResolver&);
    static nlohmann::json toJson(SlideDirection v) { return slideDirectionName(v); }
};

}  // namespace engine
