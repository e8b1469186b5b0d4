/*
 * Plays the sound components in a test world and compares the lines the world heard with the
 * source or clip expected. The fixture builds the sound manager, runs one frame and clears the
 * record, so a test sees just its own sounds. Tables of member function pointers call each listed
 * operation of SoundArray and justclick twice, which separates restarting a source from layering
 * one-shots. Further tests take up voice counts, a shortened source array, a click before the
 * first frame and a button that finds the manager itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/sound/justclick.hpp"
#include "game/sound/playsimpleClickSound.hpp"
#include "harness/SoundFixtures.hpp"

namespace gametest {
namespace {

using testing::ElementsAre;

class SoundServicesTest : public testing::Test {
protected:
    SoundServicesTest() : manager(makeSoundManager(game.world())) {
        // The components get their first frame here; clearing afterwards keeps anything played in
        // it out of the expected lines.
        game.stepFrames(1);
        game.clearPlayed();
    }

    // Declared before manager, which is built from this world: members are initialised in
    // declaration order.
    harness::TestWorld game{harness::WorldSetup::sound()};
    SoundManager manager;
};

struct NumberedSound {
    const char* operation;
    // Called through std::invoke on the fixture's component, so one test body serves every row.
    void (game::SoundArray::*play)();
    int source;
};

class SoundArrayOperation : public SoundServicesTest,
                            public testing::WithParamInterface<NumberedSound> {};

TEST_P(SoundArrayOperation, PlaysItsNumberedSourceFromTheBeginningEachTime) {
    const NumberedSound& sound = GetParam();
    const std::string index = std::to_string(sound.source);
    // Source 5 gives "SoundManager/Source5 play sound5".
    const std::string line = "SoundManager/Source" + index + " play sound" + index;

    std::invoke(sound.play, *manager.array);
    std::invoke(sound.play, *manager.array);

    EXPECT_THAT(game.heard(), ElementsAre(line, line));
}

// prize and fxClose share source 5, so the case names come from the operation; the source number
// would give a duplicate name, which GoogleTest rejects.
INSTANTIATE_TEST_SUITE_P(
    EveryOperation, SoundArrayOperation,
    testing::Values(NumberedSound{"playsound1", &game::SoundArray::playsound1, 0},
                    NumberedSound{"decline", &game::SoundArray::decline, 1},
                    NumberedSound{"playsound2", &game::SoundArray::playsound2, 2},
                    NumberedSound{"ouch", &game::SoundArray::ouch, 3},
                    NumberedSound{"fxOpen", &game::SoundArray::fxOpen, 4},
                    NumberedSound{"prize", &game::SoundArray::prize, 5},
                    NumberedSound{"fxClose", &game::SoundArray::fxClose, 5},
                    NumberedSound{"boost", &game::SoundArray::boost, 6},
                    NumberedSound{"hardButtonClick", &game::SoundArray::hardButtonClick, 9},
                    NumberedSound{"softButtonClick", &game::SoundArray::softButtonClick, 10},
                    NumberedSound{"panelSlideOpen", &game::SoundArray::panelSlideOpen, 11},
                    NumberedSound{"softButtonclickCLOSED", &game::SoundArray::softButtonclickCLOSED,
                                  12},
                    NumberedSound{"bybyebutton", &game::SoundArray::bybyebutton, 13},
                    NumberedSound{"poppedForcefield", &game::SoundArray::poppedForcefield, 14}),
    [](const auto& info) { return std::string(info.param.operation); });

TEST_F(SoundServicesTest, PrizeTwiceRestartsOneVoiceInsteadOfLayeringTwo) {
    manager.array->prize();
    manager.array->prize();

    EXPECT_TRUE(manager.array->soundfiles[5]->isPlaying());
    // The restarted voice fades out its predecessor; only one main voice is left sounding.
    game.stepFrames(10);
    EXPECT_EQ(game.audio().mixer().voiceCount(), 1);
}

TEST_F(SoundServicesTest, AShortArrayNamesTheMissingSourceInsteadOfReadingPastItsEnd) {
    // Indexes 0 to 11 remain: panelSlideOpen uses 11, the last one left, while 12 and 14 lie past
    // the end and throw.
    manager.array->soundfiles.resize(12);

    EXPECT_NO_THROW(manager.array->panelSlideOpen());
    EXPECT_THROW(manager.array->softButtonclickCLOSED(), std::out_of_range);
    EXPECT_THROW(manager.array->poppedForcefield(), std::out_of_range);
}

struct NamedClick {
    const char* operation;
    void (game::justclick::*play)();
    const char* clip;
};

class JustclickOperation : public SoundServicesTest,
                           public testing::WithParamInterface<NamedClick> {};

TEST_P(JustclickOperation, LayersItsClipAsAOneShotOnTheManagersSource) {
    const NamedClick& click = GetParam();
    const std::string line = std::string("SoundManager oneshot ") + click.clip;

    std::invoke(click.play, *manager.clicks);
    std::invoke(click.play, *manager.clicks);

    EXPECT_THAT(game.heard(), ElementsAre(line, line));
    // Both one-shots still sound together, unlike the two plays of prize above, which end as one
    // voice.
    EXPECT_EQ(game.audio().mixer().voiceCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    EveryOperation, JustclickOperation,
    testing::Values(NamedClick{"openit", &game::justclick::openit, "openclick"},
                    NamedClick{"closeit", &game::justclick::closeit, "closeclick"},
                    NamedClick{"phast", &game::justclick::phast, "fastsauce"},
                    NamedClick{"zlow", &game::justclick::zlow, "slowsauce"},
                    NamedClick{"drumrollz", &game::justclick::drumrollz, "drumroll"},
                    NamedClick{"justapop", &game::justclick::justapop, "pop"}),
    [](const auto& info) { return std::string(info.param.operation); });

// Uses plain TEST because the fixture's constructor would already have run the frame that this
// case has to come before.
TEST(JustclickStartUp, AClickAskedForBeforeItsOwnStartUpStillSounds) {
    harness::TestWorld game{harness::WorldSetup::sound()};
    SoundManager manager = makeSoundManager(game.world());

    manager.clicks->drumrollz();

    EXPECT_THAT(game.heard(), ElementsAre("SoundManager oneshot drumroll"));
}

TEST_F(SoundServicesTest, SimpleClickFindsTheSoundManagerAndPlaysTheClosedSoftClick) {
    engine::Object& button = game.world().createObject("Button");
    auto& click = button.addComponent<game::playsimpleClickSound>();
    // Gives the new component its first frame before the click, then drops anything heard in it.
    game.stepFrames(1);
    game.clearPlayed();

    click.playSound();

    EXPECT_EQ(click.Soundz.get(), manager.array);
    // Source 12 is the one softButtonclickCLOSED plays in the table above.
    EXPECT_THAT(game.heard(), ElementsAre("SoundManager/Source12 play sound12"));
}

}  // namespace
}  // namespace gametest
