#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

class SoundArray;
class UIHats;
class UIJackets;

// A wardrobe item button: writes its item value under its wardrobe key, and empties the preview
// so that it shows the new value from the next frame on.
class DoSomething : public engine::Component {
public:
    std::string name;  // a wardrobe key
    std::int32_t number = 0;
    engine::Ref<SoundArray> Soundz;
    engine::Ref<UIHats> _uihats;
    engine::Ref<UIJackets> _uiJackets;

    void Start() override;
    void makeItHappen();
    void _getsome();

    static void reflect(engine::ClassBuilder<DoSomething>& c);
};

}  // namespace game
