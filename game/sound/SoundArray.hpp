#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// The shared short sounds that restart when played again: each operation plays one numbered
// source of `soundfiles` from the beginning.
class SoundArray : public engine::Component {
public:
    std::vector<engine::Ref<engine::AudioSource>> soundfiles;

    void playsound1();
    void decline();
    void playsound2();
    void ouch();
    void fxOpen();
    void prize();
    void fxClose();
    void boost();
    void hardButtonClick();
    void softButtonClick();
    void panelSlideOpen();
    void softButtonclickCLOSED();
    void bybyebutton();
    void poppedForcefield();

    static void reflect(engine::ClassBuilder<SoundArray>& c);

private:
    void play(std::size_t index) const;
};

}  // namespace game
