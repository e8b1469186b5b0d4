/*
 * Checks how the stored "BGMusic" preference, the theme buttons and the play and stop operations
 * decide which of three looping themes sounds. The fixture stores a preference if asked, builds
 * the objects and steps one frame so that the start-up runs. Tests then call the component and
 * compare a string of sounding theme numbers, the preference or the recorded audio events. The
 * preference has to be written before that first frame, because the start-up reads it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "game/sound/BGMusic.hpp"
#include "harness/CaseNames.hpp"
#include "harness/SoundFixtures.hpp"

namespace gametest {
namespace {

using testing::ElementsAre;

// The music object: three looping themes on the children "Theme1" to "Theme3" and BGMusic.
class BGMusicTest : public testing::Test {
protected:
    // The theme references are filled in before any frame is stepped, so the component's start-up
    // already finds them. Callers that want the start-up to run must step a frame themselves.
    void build() {
        makeSoundManager(game.world());
        engine::Object& music = game.world().createObject("Music");
        for (int i = 0; i < 3; ++i) {
            const std::string number = std::to_string(i + 1);
            engine::Object& child = game.world().createObject("Theme" + number, &music.transform());
            themes[std::size_t(i)] = &addSource(child, "theme" + number, true);
        }
        bg = &music.addComponent<game::BGMusic>();
        bg->BGTheme1 = engine::refTo(themes[0]);
        bg->BGTheme2 = engine::refTo(themes[1]);
        bg->BGTheme3 = engine::refTo(themes[2]);
    }

    // An empty optional leaves the key absent, which is a different case from storing 0.
    void startWith(std::optional<int> storedTheme) {
        if (storedTheme) game.prefs().setInt("BGMusic", *storedTheme);
        build();
        game.stepFrames(1);
    }

    // Which themes sound now, as "1", "2", "3" in order ("" for silence).
    std::string playing() const {
        // Numbers are appended in theme order, not in the order they started: themes 3 and 1
        // sounding together give "13".
        std::string out;
        for (std::size_t i = 0; i < themes.size(); ++i) {
            if (themes[i]->isPlaying()) out += std::to_string(i + 1);
        }
        return out;
    }

    harness::TestWorld game{harness::WorldSetup::sound()};
    std::array<engine::AudioSource*, 3> themes{};
    game::BGMusic* bg = nullptr;
};

// One start-up case: the preference value, if there is one, and the expected result of playing(),
// where an empty string means silence.
struct StoredTheme {
    std::optional<int> stored;
    const char* plays;
};

class BGMusicStartUp : public BGMusicTest, public testing::WithParamInterface<StoredTheme> {};

// With nothing stored, BGMzc is 0 while theme 1 plays, so the field holds the value read and not
// the number of the sounding theme.
TEST_P(BGMusicStartUp, PlaysTheStoredTheme) {
    startWith(GetParam().stored);

    EXPECT_EQ(playing(), GetParam().plays);
    EXPECT_EQ(bg->BGMzc, GetParam().stored.value_or(0));
    EXPECT_NE(bg->Soundz.get(), nullptr);
}

// Nothing stored, 0 and 1 all lead to theme 1; 4 and -1 lie on either side of the known values and
// give silence.
INSTANTIATE_TEST_SUITE_P(Keys, BGMusicStartUp,
                         testing::Values(StoredTheme{std::nullopt, "1"}, StoredTheme{0, "1"},
                                         StoredTheme{1, "1"}, StoredTheme{2, "2"},
                                         StoredTheme{3, "3"}, StoredTheme{4, ""},
                                         StoredTheme{-1, ""}),
                         harness::namedBy([](const StoredTheme& t) {
                             return t.stored ? harness::caseName("stored", *t.stored)
                                             : std::string("nothing_stored");
                         }));

TEST_F(BGMusicTest, AStartUpThatFindsItsThemeAlreadySoundingStillStartsIt) {
    // A theme that plays on appearing must not be toggled off by the start-up.
    build();
    // Nothing is stored, so theme 1 is the one to start. Merely toggling it would leave "2" here;
    // the expected "1" needs theme 2 stopped and theme 1 sounding.
    themes[0]->Play();
    themes[1]->Play();
    game.stepFrames(1);

    EXPECT_EQ(playing(), "1");
}

// Pairs a button's member function with its theme number, so one test body covers all three
// buttons.
struct ThemeButton {
    void (game::BGMusic::*choose)();
    int theme;
};

class BGMusicChoice : public BGMusicTest, public testing::WithParamInterface<ThemeButton> {};

TEST_P(BGMusicChoice, ClicksStoresAndRestartsItsThemeAlone) {
    const int theme = GetParam().theme;
    const std::string path = "Music/Theme" + std::to_string(theme);
    startWith(theme);
    // Drops the events of the start-up, leaving only those the button causes for the exact
    // comparison below. The order counts there: click first, then a stop for every theme, even the
    // silent ones, and the play last.
    game.clearPlayed();

    std::invoke(GetParam().choose, *bg);

    EXPECT_EQ(game.prefs().getInt("BGMusic"), theme);
    EXPECT_EQ(playing(), std::to_string(theme));
    // Restarted from the beginning even though it was already sounding.
    EXPECT_THAT(game.heard(), ElementsAre("SoundManager oneshot closeclick", "Music/Theme1 stop",
                                          "Music/Theme2 stop", "Music/Theme3 stop",
                                          path + " play theme" + std::to_string(theme)));
}

INSTANTIATE_TEST_SUITE_P(Buttons, BGMusicChoice,
                         testing::Values(ThemeButton{&game::BGMusic::ChooseBGTheme1, 1},
                                         ThemeButton{&game::BGMusic::ChooseBGTheme2, 2},
                                         ThemeButton{&game::BGMusic::ChooseBGTheme3, 3}),
                         harness::namedBy([](const ThemeButton& b) {
                             return harness::caseName("theme", b.theme);
                         }));

// The unknown value 4 leaves the music silent at start-up, so this choice has to start a theme
// from silence and replace the stored value with 3.
TEST_F(BGMusicTest, ChoosingAThemeAfterAnUnknownStoredValueStartsTheMusic) {
    startWith(4);

    bg->ChooseBGTheme3();

    EXPECT_EQ(playing(), "3");
    EXPECT_EQ(game.prefs().getInt("BGMusic"), 3);
}

// Traces the toggles from "1": theme 1 goes off and on again, theme 2 joins for "12", theme 3
// joins, and theme 2 leaves for "13". The preference stays 1 throughout, since these operations do
// not store a choice.
TEST_F(BGMusicTest, PlayOperationsToggleTheirThemeOnly) {
    startWith(1);

    bg->PlayBGMusic1();
    EXPECT_EQ(playing(), "");
    bg->PlayBGMusic1();
    EXPECT_EQ(playing(), "1");
    bg->PlayBGMusic2();
    EXPECT_EQ(playing(), "12");
    bg->PlayBGMusic3();
    bg->PlayBGMusic2();
    EXPECT_EQ(playing(), "13");
    EXPECT_EQ(game.prefs().getInt("BGMusic"), 1);
}

TEST_F(BGMusicTest, StopAllSilencesEveryTheme) {
    startWith(2);
    bg->PlayBGMusic1();
    bg->PlayBGMusic3();
    // Makes sure all three themes sound first; otherwise the silence checked below could come from
    // themes that never started.
    ASSERT_EQ(playing(), "123");

    bg->StopAllBGMusic();

    EXPECT_EQ(playing(), "");
}

}  // namespace
}  // namespace gametest
