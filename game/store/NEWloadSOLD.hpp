#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// A debugging aid: copies a list of names at start-up and writes them to the debug log.
class NEWloadSOLD : public engine::Component {
public:
    std::vector<std::string> slotsnames;
    std::vector<std::string> nameatslot;

    static void reflect(engine::ClassBuilder<NEWloadSOLD>& c);

    void Start() override;
    void dothething();
};

}  // namespace game
