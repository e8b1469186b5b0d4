#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class Button;
class Scrollbar;
}  // namespace engine

namespace game {

// One of the two step buttons beside a scroll bar: steps the bar and greys out this button at
// the end of the range it steps towards.
class ScrollbarIncrementer : public engine::Component {
public:
    engine::Ref<engine::Scrollbar> Target;
    engine::Ref<engine::Button> TheOtherButton;
    float Step = 0.1f;

    void Increment();
    void Decrement();

    static void reflect(engine::ClassBuilder<ScrollbarIncrementer>& c);

private:
    void stepBy(float step, float end);
};

}  // namespace game
