/*
 * Declares the music component, whose public choosing, playing and stopping methods act on the
 * same three audio sources.
 */
#pragma once

#include <cstdint>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "game/sound/justclick.hpp"

namespace game {

// The three background music themes and the player's stored choice of one ("BGMusic").
class BGMusic : public engine::Component {
public:
    engine::Ref<engine::AudioSource> BGTheme1;
    engine::Ref<engine::AudioSource> BGTheme2;
    engine::Ref<engine::AudioSource> BGTheme3;
    // The number Start read from the preferences; a later choice does not update it.
    std::int32_t BGMzc = 0;
    engine::Ref<justclick> Soundz;

    void Start() override;

    void ChooseBGTheme1();
    void ChooseBGTheme2();
    void ChooseBGTheme3();
    void StopAllBGMusic();
    void PlayBGMusic1();
    void PlayBGMusic2();
    void PlayBGMusic3();

    static void reflect(engine::ClassBuilder<BGMusic>& c);

private:
    // The number is stored and the source is played, so both must mean the same theme or the next
    // start plays a different one.
    void choose(std::int32_t theme, engine::AudioSource& source);
    static void toggle(engine::AudioSource& source);
};

}  // namespace game
