#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// A button that writes a fixed number or text under a key of the progress store.
class MasterCheckPref : public engine::Component {
public:
    std::string type;
    std::string name;
    std::string words;
    std::int32_t value = 0;

    static void reflect(engine::ClassBuilder<MasterCheckPref>& c);

    void setThatInt();
    void setthatString();
};

}  // namespace game
