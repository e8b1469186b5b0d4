/*
 * Converts alignments to and from scene-data names made of a row word followed by a column word,
 * such as "MiddleRight".
 */
#include "engine/ui/TextAlignment.hpp"

#include <array>
#include <stdexcept>

namespace engine {

namespace {
// Both tables are indexed by the enum values cast in fromName() and name(), so their order must
// match VerticalAlign and HorizontalAlign.
constexpr std::array<std::string_view, 3> kRows{"Upper", "Middle", "Lower"};
constexpr std::array<std::string_view, 3> kColumns{"Left", "Center", "Right"};
}  // namespace

std::optional<TextAlignment> TextAlignment::fromName(std::string_view name) {
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        if (!name.starts_with(kRows[row])) continue;
        // The rest must equal a column word exactly: "MiddleRight" leaves "Right", giving row 1,
        // column 2, while "Middle" alone fails.
        const std::string_view rest = name.substr(kRows[row].size());
        for (std::size_t column = 0; column < kColumns.size(); ++column) {
            if (rest == kColumns[column]) {
                return TextAlignment{VerticalAlign(row), HorizontalAlign(column)};
            }
        }
    }
    return std::nullopt;
}

std::string TextAlignment::name() const {
    return std::string(kRows[std::size_t(vertical)]) +
           std::string(kColumns[std::size_t(horizontal)]);
}

TextAlignment FieldTraits<TextAlignment>::fromJson(const nlohmann::json& v, ValueResolver&) {
    const std::string name = v.get<std::string>();
    if (auto alignment = TextAlignment::fromName(name)) return *alignment;
    throw std::invalid_argument("unknown alignment \"" + name +
                                "\" (expected UpperLeft, UpperCenter, UpperRight, MiddleLeft, "
                                "MiddleCenter, MiddleRight, LowerLeft, LowerCenter or LowerRight)");
}

}  // namespace engine
