#pragma once

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The title's power button: pressing it shows a caption and a bar that fills in steps and then
// opens the navigation screen.
class MenuController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> _audio;
    engine::Ref<engine::Text> _loadingText;
    engine::Ref<engine::Text> WORD;
    float _inc = 0.1f;
    std::shared_ptr<const engine::AudioClip> success;
    std::shared_ptr<const engine::AudioClip> softclickopoen;
    engine::Ref<engine::Slider> _loaderSlider;
    engine::Ref<engine::Button> powerbutton;
    float _value = 0.0f;

    void Start() override;

    // Bound to the power button. A press while the bar is already filling does nothing, so the
    // bar never runs twice and the navigation screen is asked for once.
    void goThere();

    engine::Routine loader();

    static void reflect(engine::ClassBuilder<MenuController>& c);

private:
    void playOnce(const std::shared_ptr<const engine::AudioClip>& clip);

    bool loading_ = false;
};

}  // namespace game
