#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

// The navigation buttons: back to the title, page one (the navigation screen) and page two (VR).
class GOTOMenu : public engine::Component {
public:
    engine::Ref<engine::AudioSource> click;

    void ExitToMenu();
    void PageOne();
    void PageTwo();
    // Starts the click source, or stops it when it is still sounding.
    void Click();

    static void reflect(engine::ClassBuilder<GOTOMenu>& c);

private:
    void go(int scene);
};

}  // namespace game
