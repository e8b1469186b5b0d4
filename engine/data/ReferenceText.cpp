/*
 * Splits a written reference into object path, class name and component index, and turns down
 * malformed text with a reason for the caller's message.
 */
#include "engine/data/ReferenceText.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

std::optional<ReferenceText> fail(std::string* why, std::string reason) {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
}

bool isDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

}  // namespace

// "Dino#AudioSource[1]" gives path "Dino", class "AudioSource" and index 1; "Dino" alone leaves
// the class empty and the index 0. A '#' with nothing after it is an error, not a plain path.
std::optional<ReferenceText> ReferenceText::parse(std::string_view text, std::string* why) {
    ReferenceText out;
    const auto hash = text.find('#');
    out.path = std::string(text.substr(0, hash));
    if (out.path.empty()) return fail(why, "no object path");
    if (out.path.front() == '/' || out.path.back() == '/' ||
        out.path.find("//") != std::string::npos) {
        return fail(why, "\"" + out.path + "\" is not a path of names");
    }
    if (hash == std::string_view::npos) return out;
    std::string_view rest = text.substr(hash + 1);
    const auto bracket = rest.find('[');
    out.className = std::string(rest.substr(0, bracket));
    if (out.className.empty()) return fail(why, "no class name after '#'");
    if (bracket != std::string_view::npos) {
        const std::string_view number = rest.substr(bracket + 1);
        // `number` still includes the closing bracket, so "1]" is the shortest valid form and "[]"
        // fails on its size.
        if (number.size() < 2 || number.back() != ']' ||
            !isDigits(number.substr(0, number.size() - 1))) {
            return fail(why, "expected \"#Class[index]\"");
        }
        // Seven characters are six digits and the bracket, so 999999 is the highest index and
        // stoul cannot overflow.
        if (number.size() > 7) return fail(why, "component index out of range");
        out.index = std::stoul(std::string(number.substr(0, number.size() - 1)));
    }
    return out;
}

}  // namespace engine
