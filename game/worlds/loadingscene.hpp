#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class AudioClip;
class AudioSource;
class Slider;
class Text;
}  // namespace engine

namespace game {

class AdManager;

// The automatic loading screen: a random background and a bar that fills by itself and opens the
// navigation screen. Every seventh visit (counted in "Played") shows a video ad instead and goes
// straight on.
class loadingscene : public engine::Component {
public:
    engine::Ref<engine::AudioSource> _audio;
    engine::Ref<engine::Text> _loadingText;
    float _inc = 0.1f;
    std::shared_ptr<const engine::AudioClip> success;
    engine::Ref<engine::Slider> _loaderSlider;
    float _value = 0.0f;
    int _played = 0;
    std::vector<engine::Template> backgrounds;
    engine::Ref<engine::Object> spwanspoint;
    engine::Ref<AdManager> _adm;

    void Start() override;

    void dothisThing();
    engine::Routine loader();

    static void reflect(engine::ClassBuilder<loadingscene>& c);
};

}  // namespace game
