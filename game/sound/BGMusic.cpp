/*
 * Plays one of three music themes and keeps the choice in the preferences. At start the stored
 * number selects the theme; later a choice stores a new number and switches at once. Both paths
 * stop all three sources before playing one, so themes do not overlap.
 */
#include "game/sound/BGMusic.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/prefs/Prefs.hpp"
#include "game/state/Keys.hpp"

namespace game {

void BGMusic::reflect(engine::ClassBuilder<BGMusic>& c) {
    c.field("BGTheme1", &BGMusic::BGTheme1)
        .required()
        .field("BGTheme2", &BGMusic::BGTheme2)
        .required()
        .field("BGTheme3", &BGMusic::BGTheme3)
        .required()
        .operation("ChooseBGTheme1", &BGMusic::ChooseBGTheme1)
        .operation("ChooseBGTheme2", &BGMusic::ChooseBGTheme2)
        .operation("ChooseBGTheme3", &BGMusic::ChooseBGTheme3)
        .operation("StopAllBGMusic", &BGMusic::StopAllBGMusic)
        .operation("PlayBGMusic1", &BGMusic::PlayBGMusic1)
        .operation("PlayBGMusic2", &BGMusic::PlayBGMusic2)
        .operation("PlayBGMusic3", &BGMusic::PlayBGMusic3);
}

void BGMusic::Start() {
    Soundz = world().componentWithTag<justclick>("SoundManager");
    BGMzc = keys::BGMusic.read(world().prefs());
    switch (BGMzc) {
        // A stored 0 shares the branch of 1 and plays the first theme.
        case 0:
        case 1:
            // The play call below is a toggle: without this stop, a theme already playing would be
            // silenced instead of started.
            StopAllBGMusic();
            PlayBGMusic1();
            break;
        case 2:
            StopAllBGMusic();
            PlayBGMusic2();
            break;
        case 3:
            StopAllBGMusic();
            PlayBGMusic3();
            break;
        // Another stored number neither stops nor starts a source.
        default:
            break;
    }
}

// Calls Play directly instead of toggling, so choosing the theme that is already playing does not
// switch it off.
void BGMusic::choose(std::int32_t theme, engine::AudioSource& source) {
    Soundz->closeit();
    keys::BGMusic.write(world().prefs(), theme);
    StopAllBGMusic();
    source.Play();
}

void BGMusic::ChooseBGTheme1() {
    choose(1, *BGTheme1);
}
void BGMusic::ChooseBGTheme2() {
    choose(2, *BGTheme2);
}
void BGMusic::ChooseBGTheme3() {
    choose(3, *BGTheme3);
}

void BGMusic::StopAllBGMusic() {
    BGTheme1->Stop();
    BGTheme2->Stop();
    BGTheme3->Stop();
}

// A second call on a playing source stops it; the other two themes are not touched.
void BGMusic::toggle(engine::AudioSource& source) {
    if (source.isPlaying()) {
        source.Stop();
    } else {
        source.Play();
    }
}

void BGMusic::PlayBGMusic1() {
    toggle(*BGTheme1);
}
void BGMusic::PlayBGMusic2() {
    toggle(*BGTheme2);
}
void BGMusic::PlayBGMusic3() {
    toggle(*BGTheme3);
}

}  // namespace game
