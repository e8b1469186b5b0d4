#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// A debugging aid: marks the first 21 positions of a category sold, and mirrors one position's
// sold name.
class TESTIT : public engine::Component {
public:
    static constexpr std::int32_t kPositions = 21;

    std::string type;
    std::int32_t _EN = 0;
    std::string soldName;
    std::string diditwork;

    static void reflect(engine::ClassBuilder<TESTIT>& c);

    void Update() override;
    void doTheThing();
};

}  // namespace game
