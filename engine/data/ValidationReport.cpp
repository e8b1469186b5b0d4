/*
 * Collects content problems as errors and warnings and renders them as readable lines. The text
 * queries look at errors alone, so a report holding nothing but warnings gives an empty text.
 */
#include "engine/data/ValidationReport.hpp"

#include <algorithm>

namespace engine {

std::string ValidationReport::Problem::text() const {
    // Appended piece by piece: GCC 12 misreads chains of string + in release builds.
    std::string out = file;
    if (line > 0) {
        out.append(":").append(std::to_string(line)).append(":").append(std::to_string(column));
    }
    std::string location = object;
    if (!component.empty()) location.append("#").append(component);
    // The dot is added only after an object or component, so a problem that has just a field reads
    // "name" rather than ".name".
    if (!field.empty()) location.append(location.empty() ? "" : ".").append(field);
    if (!location.empty()) out.append(out.empty() ? "" : ": ").append(location);
    if (!out.empty()) out.append(": ");
    return out.append(message);
}

void ValidationReport::append(const ValidationReport& other) {
    errors_.insert(errors_.end(), other.errors_.begin(), other.errors_.end());
    warnings_.insert(warnings_.end(), other.warnings_.begin(), other.warnings_.end());
}

std::string ValidationReport::text() const {
    std::string out;
    for (const auto& problem : errors_) {
        if (!out.empty()) out += '\n';
        out += problem.text();
    }
    return out;
}

bool ValidationReport::mentions(std::string_view fragment) const {
    // The search runs over the rendered text, so a fragment can match the file or location as well
    // as the message.
    return std::any_of(errors_.begin(), errors_.end(), [&](const Problem& p) {
        return p.text().find(fragment) != std::string::npos;
    });
}

}  // namespace engine
