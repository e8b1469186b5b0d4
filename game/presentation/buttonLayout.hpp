#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// Holds the five on-screen control buttons at their start-up place (layout 1), 75 units higher
// (layout 2) or 150 units higher (layout 3), as "layout" says, every frame.
class buttonLayout : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> buttons;
    int layout = 1;
    int diry1 = 0;
    int diry2 = 0;
    engine::Vec2 ogPos1;
    engine::Vec2 ogPos2;
    engine::Vec2 ogPos3;
    engine::Vec2 ogPos4;
    engine::Vec2 ogPos5;

    void Start() override;
    void Update() override;

    void chooselayout1();
    void chooselayout2();
    void chooselayout3();

    static void reflect(engine::ClassBuilder<buttonLayout>& c);

private:
    void placeAll(float rise);
};

}  // namespace game
