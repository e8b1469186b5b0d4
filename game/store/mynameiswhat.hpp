#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// Gives a store object a name of its own; nothing reads it.
class mynameiswhat : public engine::Component {
public:
    std::string mynameis;

    static void reflect(engine::ClassBuilder<mynameiswhat>& c) {
        c.field("mynameis", &mynameiswhat::mynameis);
    }
};

}  // namespace game
