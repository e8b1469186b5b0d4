/*
 * Tests the screens that lead from one scene to another: a loader started by a button, one that
 * runs by itself and on some visits shows an ad instead, the navigation buttons and the back key.
 * The menu world records requested scene numbers in w.loads, and tests compare that list along
 * with labels, bars and played clips. Loaders run on stepped time, so checks sit shortly before
 * and after the moment a load is due. The stored Played count carries over between visits and
 * decides which one shows the ad.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MenuWorld.hpp"
#include "engine/core/Template.hpp"
#include "engine/input/Input.hpp"
#include "engine/prefs/Prefs.hpp"
#include "game/worlds/GOTOMenu.hpp"
#include "game/worlds/MenuController.hpp"
#include "game/worlds/gobacktomenu.hpp"
#include "game/worlds/loadingscene.hpp"
#include "harness/CaseNames.hpp"

namespace {

using Labels = std::vector<std::string>;

// There is no 100%: the load comes in place of an eleventh label.
const Labels kTenthSteps{"0%", "10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%"};

// Steps frames until `seconds` have passed, collecting each new text of the label.
Labels labelsOver(menutest::MenuWorld& w, const engine::Text& label, float seconds) {
    Labels seen;
    // A text already showing would be lost if it changed in the very first frame, so it is taken
    // before stepping.
    if (!label.text.empty()) seen.push_back(label.text);
    const int frames = int(seconds / menutest::MenuWorld::kFrame);
    for (int i = 0; i < frames && w.loads.empty(); ++i) {
        w.stepFrames(1);
        // The load is checked again after the frame, so a label changed in the loading frame is
        // not collected. If a load is already in the list when the function is called, no frame is
        // stepped at all.
        if (w.loads.empty() && (seen.empty() || seen.back() != label.text))
            seen.push_back(label.text);
    }
    return seen;
}

// The title's power button with its caption, its percentage and its bar.
class PowerButtonLoader : public ::testing::Test {
protected:
    menutest::MenuWorld w;
    game::MenuController* menu = nullptr;
    engine::Text* caption = nullptr;
    engine::Text* percent = nullptr;
    engine::Slider* bar = nullptr;
    engine::Button* power = nullptr;

    void build(float inc) {
        // Time starts frozen, so a test can tell that the menu itself puts the scale back to 1 in
        // its first frame.
        w.world().setTimeScale(0.0f);
        power = &w.button("PowerButton");
        caption = &w.label("Caption");
        percent = &w.label("Percent");
        bar = &w.bar("Bar");
        engine::Object& title = w.create("Title");
        title.addComponent<engine::AudioSource>();
        // powerbutton is not assigned here; the menu has to find the button by itself during the
        // frame at the end.
        menu = &title.addComponent<game::MenuController>();
        menu->WORD = engine::refTo(caption);
        menu->_loadingText = engine::refTo(percent);
        menu->_loaderSlider = engine::refTo(bar);
        menu->_inc = inc;
        menu->success = w.clip("success");
        menu->softclickopoen = w.clip("softclick");
        w.stepFrames(1);
    }
};

TEST_F(PowerButtonLoader, StartsAtFullSpeedWithTheCaptionAndBarHidden) {
    build(0.1f);
    EXPECT_FLOAT_EQ(w.time().timeScale, 1.0f);
    EXPECT_EQ(menu->powerbutton.get(), power);
    EXPECT_FALSE(caption->object().activeSelf());
    EXPECT_FALSE(bar->object().activeSelf());
    w.stepSeconds(5.0f);
    EXPECT_TRUE(w.loads.empty()) << "nothing loads before the button is pressed";
}

TEST_F(PowerButtonLoader, FillsInTenStepsShowingZeroToNinetyAndLoadsTheNavigationScreen) {
    build(0.1f);
    menu->goThere();
    EXPECT_TRUE(caption->object().activeSelf());
    EXPECT_TRUE(bar->object().activeSelf());
    // Brackets the load: ten labels and no request at 3.1 s, then a single request by 3.3 s.
    EXPECT_EQ(labelsOver(w, *percent, 3.1f), kTenthSteps);
    EXPECT_TRUE(w.loads.empty()) << "3.1 s after the press";
    w.stepSeconds(0.2f);
    EXPECT_EQ(w.loads, std::vector<int>{2});
    EXPECT_EQ(w.playedClips(), (Labels{"softclick", "success"}));
}

TEST_F(PowerButtonLoader, TheButtonGoesDeadPastSeventyPercentAndStaysSo) {
    build(0.1f);
    menu->goThere();
    w.stepSeconds(1.95f);  // six steps: the bar holds 0.6
    EXPECT_TRUE(power->interactable);
    w.stepSeconds(0.3f);  // 0.7
    EXPECT_FALSE(power->interactable);
    // Read again at 0.9 to show that the button is not switched back on later in the fill.
    w.stepSeconds(0.65f);  // 0.9
    EXPECT_FALSE(power->interactable);
}

TEST_F(PowerButtonLoader, AQuarterStepReachesTheNavigationScreenInUnderOneAndAHalfSeconds) {
    build(0.25f);
    menu->goThere();
    // At 0.25 a step there are only four labels, and the load falls between 1.35 and 1.45 s
    // instead of after 3.1 s.
    EXPECT_EQ(labelsOver(w, *percent, 1.35f), (Labels{"0%", "25%", "50%", "75%"}));
    EXPECT_TRUE(w.loads.empty());
    EXPECT_FALSE(power->interactable) << "0.75 lies in the dead band";
    w.stepSeconds(0.1f);
    EXPECT_EQ(w.loads, std::vector<int>{2});
}

TEST_F(PowerButtonLoader, ASecondPressWhileLoadingChangesNothing) {
    build(0.1f);
    menu->goThere();
    w.stepSeconds(0.5f);
    menu->goThere();
    w.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(bar->value(), 0.4f) << "one step every 0.3 s, not two";
    // Stepping stops at the first load, and the list holds a single 2, so both presses share one
    // fill. The clips agree: the second press does not even repeat the click.
    EXPECT_EQ(labelsOver(w, *percent, 3.0f).back(), "90%");
    EXPECT_EQ(w.loads, std::vector<int>{2});
    EXPECT_EQ(w.playedClips(), (Labels{"softclick", "success"}));
}

TEST_F(PowerButtonLoader, ABarAlreadyPastTheEndEndsTheLoaderAndLoadsNothing) {
    build(0.1f);
    // The maximum goes up first so that 1.5 fits the bar's range. Starting beyond 1, the loader
    // has no step left to show, so the label is still empty after 4 s, longer than a normal fill
    // takes.
    bar->setMaxValue(2.0f);
    bar->setValue(1.5f);
    menu->goThere();
    w.stepSeconds(4.0f);
    EXPECT_TRUE(w.loads.empty());
    EXPECT_EQ(percent->text, "");
    EXPECT_FLOAT_EQ(bar->value(), 1.5f);
}

// The automatic loading screen with three backgrounds to choose from.
class AutomaticLoader : public ::testing::Test {
protected:
    menutest::MenuWorld w;
    game::loadingscene* loader = nullptr;
    engine::Text* percent = nullptr;
    engine::Slider* bar = nullptr;
    engine::Object* spot = nullptr;

    std::vector<engine::Template> templates;

    void SetUp() override {
        // Made once per test, since visit() can run several times in the same world and hands
        // these templates to each new loader.
        for (const char* name : {"BgA", "BgB", "BgC"}) {
            templates.push_back({w.world().createTemplate(name).ref(), name});
        }
    }

    // One visit of the screen: its objects are made again after every load, as a scene would.
    void visit() {
        w.adManager();
        // The fixture's pointers move to the new visit's objects, so checks made after a call see
        // the latest screen, not an earlier one.
        percent = &w.label("Percent");
        bar = &w.bar("Bar");
        spot = &w.create("Spot");
        spot->transform().setPosition({1.0f, 2.0f});
        engine::Object& screen = w.create("Loader");
        screen.addComponent<engine::AudioSource>();
        loader = &screen.addComponent<game::loadingscene>();
        loader->_loadingText = engine::refTo(percent);
        loader->_loaderSlider = engine::refTo(bar);
        loader->success = w.clip("success");
        loader->backgrounds = templates;
        loader->spwanspoint = spot->ref();
        w.stepFrames(1);
    }

    std::vector<std::string> backgroundsShown() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < spot->transform().childCount(); ++i) {
            out.push_back(spot->transform().child(i).object().name());
        }
        return out;
    }
};

TEST_F(AutomaticLoader, AFirstVisitShowsABackgroundFillsTheBarAndStoresOne) {
    visit();
    ASSERT_EQ(backgroundsShown().size(), 1u);
    EXPECT_EQ(spot->transform().child(0).position(), (engine::Vec2{1.0f, 2.0f}));
    EXPECT_EQ(labelsOver(w, *percent, 3.1f), kTenthSteps);
    EXPECT_TRUE(w.loads.empty());
    w.stepSeconds(0.2f);
    EXPECT_EQ(w.loads, std::vector<int>{2});
    EXPECT_EQ(w.prefs().getInt("Played"), 1);
    EXPECT_EQ(w.playedClips(), Labels{"success"});
    EXPECT_FALSE(w.ads().showing());
}

TEST(AutomaticLoaderBackgrounds, EachOfTheBackgroundsComesUp) {
    std::set<std::string> seen;
    // Each seed starts a fresh world with its own random draw. Forty fixed seeds give three
    // backgrounds ample chance to come up, and the result stays the same from run to run.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        menutest::MenuWorld w(seed);
        engine::Object& spot = w.create("Spot");
        engine::Object& screen = w.create("Loader");
        auto& loader = screen.addComponent<game::loadingscene>();
        loader._loaderSlider = engine::refTo(&w.bar("Bar"));
        for (const char* name : {"BgA", "BgB", "BgC"}) {
            loader.backgrounds.push_back({w.world().createTemplate(name).ref(), name});
        }
        loader.spwanspoint = spot.ref();
        w.stepFrames(1);
        ASSERT_EQ(spot.transform().childCount(), 1u);
        seen.insert(spot.transform().child(0).object().name());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"BgA(Clone)", "BgB(Clone)", "BgC(Clone)"}));
}

TEST_F(AutomaticLoader, EightVisitsShowTheAdOnlyOnTheEighthAndItLoadsAtOnce) {
    std::vector<int> stored;
    std::vector<bool> ads;
    for (int v = 1; v <= 8; ++v) {
        const std::size_t before = w.loads.size();
        visit();
        // Both are read after the single frame in visit(), before the longer wait, which is what
        // tells the ad visit from a normal one.
        const bool adAtOnce = w.ads().showing();
        const bool loadedAtOnce = w.loads.size() > before;
        if (v == 8) {
            EXPECT_TRUE(loadedAtOnce) << "the ad visit goes on in its first frame";
            EXPECT_EQ(w.ads().placement(), "AdBoardAd");
        } else {
            EXPECT_FALSE(loadedAtOnce) << "visit " << v;
            w.stepSeconds(3.4f);
            EXPECT_EQ(w.loads.size(), before + 1) << "visit " << v;
        }
        ads.push_back(adAtOnce);
        stored.push_back(w.prefs().getInt("Played"));
    }
    // The count rises by one a visit up to 7; the eighth visit finds 7, shows the ad and stores 1,
    // not 0.
    EXPECT_EQ(stored, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1}));
    EXPECT_EQ(ads, (std::vector<bool>{false, false, false, false, false, false, false, true}));
    EXPECT_EQ(w.loads.size(), 8u);
}

TEST_F(AutomaticLoader, TheAdVisitShowsNoBackgroundAndNoBar) {
    // A stored 7 jumps straight to the ad visit.
    w.prefs().setInt("Played", 7);
    // The request is still recorded, but the screen's objects stay, so that label, bar and spot
    // can be inspected a second later.
    w.refuseLoads = true;
    visit();
    EXPECT_EQ(w.loads, std::vector<int>{2});
    EXPECT_TRUE(w.ads().showing());
    EXPECT_EQ(w.prefs().getInt("Played"), 1);
    w.stepSeconds(1.0f);
    EXPECT_TRUE(backgroundsShown().empty());
    EXPECT_EQ(percent->text, "");
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
}

struct PageCase {
    const char* name;
    // A pointer to the handler lets one test body press any of the three buttons.
    void (game::GOTOMenu::*press)();
    int scene;
};

class NavigationButtons : public ::testing::TestWithParam<PageCase> {};

TEST_P(NavigationButtons, LoadTheirSceneAndSoundTheClick) {
    menutest::MenuWorld w;
    engine::Object& nav = w.create("Nav");
    auto& menu = nav.addComponent<game::GOTOMenu>();
    menu.click = engine::refTo(&w.source(nav, "click"));
    w.stepFrames(1);
    (menu.*GetParam().press)();
    EXPECT_TRUE(menu.click->isPlaying());
    w.stepFrames(1);
    EXPECT_EQ(w.loads, std::vector<int>{GetParam().scene});
    EXPECT_EQ(w.playedClips(), Labels{"click"});
}

INSTANTIATE_TEST_SUITE_P(Table, NavigationButtons,
                         ::testing::Values(PageCase{"ExitToMenu", &game::GOTOMenu::ExitToMenu, 0},
                                           PageCase{"PageOne", &game::GOTOMenu::PageOne, 2},
                                           PageCase{"PageTwo", &game::GOTOMenu::PageTwo, 4}),
                         harness::namedBy([](const PageCase& c) { return std::string(c.name); }));

TEST(NavigationClick, StopsTheClickWhileItIsStillSounding) {
    menutest::MenuWorld w;
    engine::Object& nav = w.create("Nav");
    auto& menu = nav.addComponent<game::GOTOMenu>();
    menu.click = engine::refTo(&w.source(nav, "click"));
    w.stepFrames(1);
    menu.Click();
    // The second call finds the click still sounding and stops it instead of starting it over;
    // neither call asks for a scene.
    menu.Click();
    EXPECT_FALSE(menu.click->isPlaying());
    EXPECT_EQ(w.stopsOf("Nav"), 1);
    EXPECT_TRUE(w.loads.empty());
}

TEST(BackKey, EscapeLoadsTheTitleInTheFrameItGoesDown) {
    menutest::MenuWorld w;
    w.create("Back").addComponent<game::gobacktomenu>();
    w.stepSeconds(1.0f);
    EXPECT_TRUE(w.loads.empty());
    w.input().pressKey("Escape");
    w.stepFrames(1);
    EXPECT_EQ(w.loads, std::vector<int>{0});
}

TEST(BackKey, AKeyHeldFromBeforeDoesNotLoadAgain) {
    menutest::MenuWorld w;
    w.input().pressKey("Escape");
    w.stepFrames(1);
    // The screen appears one frame after the press and the key is not released, so it is held but
    // no longer newly down.
    w.create("Back").addComponent<game::gobacktomenu>();
    w.stepSeconds(0.5f);
    EXPECT_TRUE(w.loads.empty());
}

}  // namespace
