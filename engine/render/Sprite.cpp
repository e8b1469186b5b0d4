/*
 * Turns a sprite's file path and recolouring into one text key; name, size and pivot stay out of
 * it.
 */
#include "engine/render/Sprite.hpp"

#include <cctype>

namespace engine {
namespace {

void appendLower(std::string& out, const std::string& text) {
    for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

std::string Sprite::key() const {
    std::string k = file.lexically_normal().string();
    // The map iterates in sorted order, so equal recolourings give equal keys, such as
    // a.svg|#ff0000>#00ff00.
    for (const auto& [from, to] : recolor) {
        k += '|';
        appendLower(k, from);
        k += '>';
        appendLower(k, to);
    }
    return k;
}

}  // namespace engine
