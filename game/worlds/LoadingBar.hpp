#pragma once

#include <string>

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

// The steps that the title's power-button loader and the automatic loading screen share.
class LoadingBar {
public:
    // Seconds between two steps of the bar, and from the full bar to the scene load.
    static constexpr float kStepWait = 0.3f;
    static constexpr float kFullWait = 0.2f;
    // Past this the loader ends without loading anything.
    static constexpr float kGiveUpAbove = 1.1f;

    // "40%": the bar's value times 100 as a decimal number, without the float steps' drift.
    static std::string percentLabel(float value);

    // The start of each round of a loader: false when it is to end (no bar, or one past
    // kGiveUpAbove). A bar not yet full has its value kept in `shown`, written on the label, and
    // moved on by `inc`.
    static bool showAndAdvance(engine::Slider* bar, engine::Text* label, float inc, float& shown);
};

}  // namespace game
