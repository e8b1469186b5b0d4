/*
 * Checks a text byte by byte against the UTF-8 rules, decoding each multi-byte character to judge
 * its code point, and stops at the first fault.
 */
#include "engine/core/Utf8.hpp"

#include <cstdint>

namespace engine {

bool Utf8::valid(std::string_view text) {
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size) {
        const auto lead = std::uint8_t(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        std::uint32_t point = 0;
        std::uint32_t least = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1F;
            // The smallest code point that needs two bytes; C0 80 decodes to 0 and is refused
            // below as overlong.
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        // Stops a character cut off at the end from being read past the text.
        if (size - i < std::size_t(length)) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = std::uint8_t(text[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80) return false;
            // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
            point = (point << 6) | (next & 0x3F);
        }
        if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += std::size_t(length);
    }
    return true;
}

}  // namespace engine
