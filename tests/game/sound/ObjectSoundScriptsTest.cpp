/*
 * Tests three components that pick sound clips: one plays a random clip at a random pitch on each
 * call, one makes such a choice once at start-up without playing, and one goes through its clips
 * in turn. Each test sets up objects with named clips, lets start-up run where it is needed, and
 * reads the outcome from the recorded audio events or from the source itself. Random choices are
 * repeated often enough for every clip to turn up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/sound/RandomSoundScript.hpp"
#include "game/sound/jumpingsoundscript.hpp"
#include "game/sound/soundAndPitchonStart.hpp"
#include "harness/CaseNames.hpp"
#include "harness/SoundFixtures.hpp"

namespace gametest {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Both ends are inclusive, and min may equal max for a fixed pitch.
struct PitchRange {
    float min;
    float max;
};

class RandomSoundScriptTest : public testing::TestWithParam<PitchRange> {
protected:
    // The source is added to the same object as the script, and clips and bounds are set before
    // the frame is stepped. The test never assigns the script's audiosource; the script fills it
    // in itself, and tests rely on it being set when this returns.
    game::RandomSoundScript& make(std::initializer_list<const char*> names) {
        engine::Object& dino = game.world().createObject("Dino");
        addSource(dino);
        auto& script = dino.addComponent<game::RandomSoundScript>();
        script.audioClips = makeClips(names);
        script.min = GetParam().min;
        script.max = GetParam().max;
        game.stepFrames(1);
        return script;
    }

    harness::TestWorld game{harness::WorldSetup::sound()};
};

// With 300 calls a chance failure is negligible: if pitches are spread evenly, the odds that none
// falls in the lowest tenth of the range are 0.9 to the power 300, about 2 in 10^14, and missing
// one of three clips is far less likely still.
TEST_P(RandomSoundScriptTest, PlaysEveryClipInTurnOfChanceAtAPitchInsideTheRange) {
    game::RandomSoundScript& script = make({"step1", "step2", "step3"});
    std::set<std::string> clipsHeard;
    // Each starts at the opposite end of the range, so the first pitch played can replace both.
    float lowest = GetParam().max;
    float highest = GetParam().min;

    for (int i = 0; i < 300; ++i) {
        game.clearPlayed();
        script.playASound();
        const auto played = game.records();
        // Has to be an ASSERT: with no record, reading played[0] below would be out of bounds.
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].kind, engine::PlayRecord::Play);
        clipsHeard.insert(played[0].clip);
        const float pitch = script.audiosource->pitch;
        ASSERT_GE(pitch, GetParam().min);
        ASSERT_LE(pitch, GetParam().max);
        EXPECT_EQ(script.audiosource->clip->name(), played[0].clip);
        lowest = std::min(lowest, pitch);
        highest = std::max(highest, pitch);
    }

    EXPECT_THAT(clipsHeard, ElementsAre("step1", "step2", "step3"));
    // Spread over the range, not stuck at one end.
    const float span = GetParam().max - GetParam().min;
    // For 0.8 to 1.2 the span is 0.4, so the lowest pitch must be at most 0.84 and the highest at
    // least 1.16. With equal bounds the span is 0 and both limits become the bound itself.
    EXPECT_LE(lowest, GetParam().min + 0.1f * span);
    EXPECT_GE(highest, GetParam().max - 0.1f * span);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomSoundScriptTest,
                         testing::Values(PitchRange{0.8f, 1.2f}, PitchRange{0.5f, 2.0f},
                                         PitchRange{1.0f, 1.0f}, PitchRange{1.3f, 1.3f}),
                         harness::namedBy([](const PitchRange& r) {
                             return harness::caseName(r.min, "to", r.max);
                         }));

// Compares floats exactly on purpose: equal bounds must give back the bound with no rounding from
// the random step. The record is checked too, as it shows the pitch in force when the clip was
// played.
TEST(RandomSoundScriptEdge, EqualBoundsGiveExactlyThatPitch) {
    harness::TestWorld game{harness::WorldSetup::sound()};
    engine::Object& dino = game.world().createObject("Dino");
    addSource(dino);
    auto& script = dino.addComponent<game::RandomSoundScript>();
    script.audioClips = makeClips({"only"});
    script.min = script.max = 1.37f;
    game.stepFrames(1);

    script.playASound();

    EXPECT_EQ(script.audiosource->pitch, 1.37f);
    EXPECT_EQ(game.records().back().pitch, 1.37f);
}

// The source carries a clip of its own, "old", so an empty record list also shows that the script
// does not fall back on it.
TEST(RandomSoundScriptEdge, NoClipsPlaysNothingAndDoesNotFail) {
    harness::TestWorld game{harness::WorldSetup::sound()};
    engine::Object& dino = game.world().createObject("Dino");
    addSource(dino, "old");
    auto& script = dino.addComponent<game::RandomSoundScript>();
    game.stepFrames(1);

    EXPECT_NO_THROW(script.playASound());
    EXPECT_TRUE(game.records().empty());
}

class SoundAndPitchOnStartTest : public testing::Test {
protected:
    harness::TestWorld game{harness::WorldSetup::sound()};
};

// Every round adds a new object, because the choice is made once per script at start-up. With two
// equally likely clips, 60 rounds would miss one about once in 2 to the power 59 runs.
TEST_F(SoundAndPitchOnStartTest, ChoosesAClipAndPitchButDoesNotPlay) {
    std::set<std::string> chosen;
    for (int i = 0; i < 60; ++i) {
        engine::Object& enemy = game.world().createObject("Robin" + std::to_string(i));
        engine::AudioSource& source = addSource(enemy, "scene");
        auto& script = enemy.addComponent<game::soundAndPitchonStart>();
        script.audioClips = makeClips({"tweet1", "tweet2"});
        script.min = 0.9f;
        script.max = 1.1f;
        game.stepFrames(1);

        ASSERT_NE(source.clip, nullptr);
        chosen.insert(source.clip->name());
        EXPECT_GE(source.pitch, 0.9f);
        EXPECT_LE(source.pitch, 1.1f);
        EXPECT_EQ(script.audiosource.get(), &source);
    }

    // The exact match also proves that the source's original clip "scene" was replaced in every
    // round.
    EXPECT_THAT(chosen, ElementsAre("tweet1", "tweet2"));
    EXPECT_TRUE(game.records().empty());
}

TEST_F(SoundAndPitchOnStartTest, ASourceThatPlaysOnAppearingPlaysTheChosenClip) {
    // As a copy of a template appears: all components there before anything wakes.
    engine::Object& original = game.world().createTemplate("Owl");
    engine::AudioSource& templateSource = addSource(original, "scene");
    templateSource.playOnAwake = true;
    auto& templateScript = original.addComponent<game::soundAndPitchonStart>();
    templateScript.audioClips = makeClips({"hoot"});
    // A single clip and equal bounds make the random choice certain, so clip and pitch can be
    // compared exactly below.
    templateScript.min = templateScript.max = 0.7f;

    engine::Object& copy = game.world().instantiate(original);
    game.stepFrames(1);

    // One record, and for "hoot" rather than "scene", means that the script had chosen before the
    // source began to play and that the source did not play twice.
    ASSERT_EQ(game.records().size(), 1u);
    EXPECT_EQ(game.records()[0].clip, "hoot");
    EXPECT_EQ(game.records()[0].pitch, 0.7f);
    EXPECT_EQ(copy.getComponent<engine::AudioSource>()->clip->name(), "hoot");
}

// The source sits on a separate object, "Speaker", and is handed to the script by reference, so
// the recorded lines begin with that name and not with "Jumper".
class JumpingSoundScriptTest : public testing::Test {
protected:
    game::jumpingsoundscript& make(std::initializer_list<const char*> names) {
        engine::Object& jumper = game.world().createObject("Jumper");
        auto& script = jumper.addComponent<game::jumpingsoundscript>();
        script.clipArray = makeClips(names);
        script.effectSource = engine::refTo(&addSource(game.world().createObject("Speaker")));
        game.stepFrames(1);
        return script;
    }

    harness::TestWorld game{harness::WorldSetup::sound()};
};

// Seven calls over three clips make two full rounds plus one. The last call plays index 0, which
// leaves clipIndex at 1: it names the clip that comes next, not the one just played.
TEST_F(JumpingSoundScriptTest, PlaysTheClipsInTurnAndStartsOverAfterTheLast) {
    game::jumpingsoundscript& script = make({"a", "b", "c"});

    for (int i = 0; i < 7; ++i) script.PlayRoundRobin();

    EXPECT_THAT(game.heard(),
                ElementsAreArray({"Speaker oneshot a", "Speaker oneshot b", "Speaker oneshot c",
                                  "Speaker oneshot a", "Speaker oneshot b", "Speaker oneshot c",
                                  "Speaker oneshot a"}));
    EXPECT_EQ(script.clipIndex, 1);
}

// The smallest list that can play: the index has to return to 0 after every call.
TEST_F(JumpingSoundScriptTest, OneClipPlaysOnEveryCall) {
    game::jumpingsoundscript& script = make({"boing"});

    for (int i = 0; i < 3; ++i) script.PlayRoundRobin();

    EXPECT_THAT(game.heard(), ElementsAre("Speaker oneshot boing", "Speaker oneshot boing",
                                          "Speaker oneshot boing"));
}

// With no clips there is no valid index to play or wrap to, so the call must return without
// touching the list.
TEST_F(JumpingSoundScriptTest, AnEmptyListPlaysNothingAndDoesNotFail) {
    game::jumpingsoundscript& script = make({});

    EXPECT_NO_THROW(script.PlayRoundRobin());
    EXPECT_TRUE(game.records().empty());
}

// The first copy plays before the second is made, so a position shared between copies, or written
// back to the template, would make the second play "b". Both copies keep the reference to the one
// "Speaker", which lies outside the template.
TEST_F(JumpingSoundScriptTest, EachNewCopyStartsAtTheFirstClip) {
    engine::Object& original = game.world().createTemplate("Jumper");
    auto& templateScript = original.addComponent<game::jumpingsoundscript>();
    templateScript.clipArray = makeClips({"a", "b"});
    engine::Object& speaker = game.world().createObject("Speaker");
    templateScript.effectSource = engine::refTo(&addSource(speaker));

    auto& first = *game.world().instantiate(original).getComponent<game::jumpingsoundscript>();
    first.PlayRoundRobin();
    auto& second = *game.world().instantiate(original).getComponent<game::jumpingsoundscript>();
    second.PlayRoundRobin();

    EXPECT_THAT(game.heard(), ElementsAre("Speaker oneshot a", "Speaker oneshot a"));
}

}  // namespace
}  // namespace gametest
