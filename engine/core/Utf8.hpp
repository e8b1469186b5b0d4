#pragma once

#include <string_view>

namespace engine {

// Checks of UTF-8 text from outside (a store file, an imported save): JSON and every text the game
// shows must be UTF-8, and SQLite stores whatever bytes it is given.
class Utf8 {
public:
    // Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing
    // beyond U+10FFFF.
    static bool valid(std::string_view text);
};

}  // namespace engine
