/*
 * Checks how the "Bground" preference drives the sky: the camera's background colour, the clouds
 * and stars, and the tint of single sprites. The fixture sets up a world with a sound manager, and
 * build() adds a camera whose sky component holds the clouds and stars. A typical test writes the
 * preference, or presses one of the sky's buttons to write it, and then steps a frame, because the
 * change shows only after a frame step. A second camera with a fixed day colour writes the same
 * preference when it starts, so it changes what the sky shows too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/presentation/PresentationComponents.hpp"
#include "game/presentation/Solidstatebackground.hpp"
#include "game/presentation/TurnOffatNight.hpp"
#include "game/presentation/camerabackgroudn.hpp"
#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace {

// Distinct from the three sky colours below, so a background left unpainted can be told from a
// painted one.
const engine::Color kSceneColour{0.3f, 0.6f, 0.9f, 1.0f};
const engine::Color kDay{0.5f, 0.8f, 1.0f, 1.0f};
const engine::Color kEvening{0.9f, 0.5f, 0.3f, 1.0f};
const engine::Color kNight{0.05f, 0.05f, 0.2f, 1.0f};

class SkyColour : public ::testing::Test {
protected:
    harness::TestWorld w{harness::WorldSetup::play()};
    // These stay null or empty until build() runs; some tests never call it and so must not use
    // them.
    engine::Camera* camera = nullptr;
    game::camerabackgroudn* sky = nullptr;
    std::vector<engine::Object*> clouds;
    std::vector<engine::Object*> stars;

    void SetUp() override {
        if (w.registry().find("camerabackgroudn") == nullptr) {
            game::registerPresentationComponents(w.registry());
        }
        w.registerOnce<engine::AudioSource>("AudioSource");
        // The button methods play a click that is read back from the object named SoundManager, so
        // it has to exist before a press.
        w.soundManager(harness::GameFixtures::SoundManagerShape::clicksOnly());
    }

    // Five clouds (one more than the day sky shows), five stars shown by the scene.
    void build(int stored) {
        if (stored != 0) w.prefs().setInt("Bground", stored);
        engine::Object& cam = w.create("Main Camera");
        camera = &cam.addComponent<engine::Camera>();
        camera->backgroundColor = kSceneColour;
        sky = &cam.addComponent<game::camerabackgroudn>();
        sky->color1 = kDay;
        sky->color2 = kEvening;
        sky->color3 = kNight;
        for (int i = 0; i < 5; ++i) {
            clouds.push_back(&w.create("Cloud" + std::to_string(i)));
            sky->clouds.push_back(clouds.back()->ref());
            stars.push_back(&w.create("Star" + std::to_string(i)));
            sky->stars.push_back(stars.back()->ref());
        }
        w.stepFrames(1);
    }

    std::vector<bool> shown(const std::vector<engine::Object*>& objects) const {
        std::vector<bool> out;
        for (const auto* o : objects) out.push_back(o->activeSelf());
        return out;
    }
};

using Flags = std::vector<bool>;
const Flags kAll{true, true, true, true, true};
const Flags kNone{false, false, false, false, false};

struct SkyCase {
    int stored;
    engine::Color background;
    Flags clouds;
    Flags stars;
};

class SkyChoiceTable : public SkyColour, public ::testing::WithParamInterface<SkyCase> {};

TEST_P(SkyChoiceTable, PaintsTheBackgroundAndShowsCloudsOrStars) {
    const SkyCase c = GetParam();
    build(c.stored);
    w.stepFrames(1);
    EXPECT_EQ(camera->backgroundColor, c.background);
    EXPECT_EQ(shown(clouds), c.clouds);
    EXPECT_EQ(shown(stars), c.stars);
    EXPECT_EQ(sky->Bground, c.stored);
}

// For 0 and 7 the scene's own colour stays, yet the stars are still hidden. For day all five
// clouds show, since the fifth was visible from the start and nothing switched it off.
INSTANTIATE_TEST_SUITE_P(
    Table, SkyChoiceTable,
    ::testing::Values(SkyCase{0, kSceneColour, kAll, kNone}, SkyCase{1, kDay, kAll, kNone},
                      SkyCase{2, kEvening, kAll, kNone}, SkyCase{3, kNight, kNone, kAll},
                      SkyCase{7, kSceneColour, kAll, kNone}),
    harness::namedBy([](const SkyCase& c) { return harness::caseName("Bground", c.stored); }));

// Night hides all five clouds, but day switches on just the first four, so the fifth stays hidden
// once a night has passed.
TEST_F(SkyColour, NightThenDayBringsBackOnlyTheFirstFourClouds) {
    build(3);
    EXPECT_EQ(shown(clouds), kNone);
    w.prefs().setInt("Bground", 1);
    w.stepFrames(1);
    EXPECT_EQ(shown(clouds), (Flags{true, true, true, true, false}));
    EXPECT_EQ(shown(stars), kNone);
    EXPECT_EQ(camera->backgroundColor, kDay);
}

TEST_F(SkyColour, DefaultColoursAreBlueBlueBlack) {
    // Constructed outside the world, so no start or frame step can have changed the colours.
    const game::camerabackgroudn fresh;
    EXPECT_EQ(fresh.color1, (engine::Color{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(fresh.color2, (engine::Color{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(fresh.color3, (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
}

struct ButtonCase {
    const char* name;
    // A plain function pointer suffices because the lambdas in the table capture nothing.
    void (*press)(game::camerabackgroudn&);
    int stored;
};

class SkyButtonTable : public SkyColour, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SkyButtonTable, ClickAndStoreEvenWhenAlreadyChosen) {
    const ButtonCase c = GetParam();
    build(c.stored);
    for (int press = 0; press < 2; ++press) {
        // Clears the stored choice while the component still holds the old one from build(), so
        // the press has to write it again rather than skip a choice that looks unchanged.
        w.prefs().setInt("Bground", 0);
        c.press(*sky);
        EXPECT_EQ(w.prefs().getInt("Bground"), c.stored);
    }
    EXPECT_EQ(w.clipsPlayedBy("SoundManager"),
              (std::vector<std::string>{"openclick", "openclick"}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SkyButtonTable,
    ::testing::Values(ButtonCase{"day", [](game::camerabackgroudn& s) { s.daytimeColor(); }, 1},
                      ButtonCase{"evening", [](game::camerabackgroudn& s) { s.eveningColor(); }, 2},
                      ButtonCase{"night", [](game::camerabackgroudn& s) { s.nightColor(); }, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkyColour, ANewChoiceShowsInTheNextFrame) {
    build(1);
    sky->nightColor();
    w.stepFrames(1);
    EXPECT_EQ(camera->backgroundColor, kNight);
    EXPECT_EQ(shown(stars), kAll);
}

class SkyFixedDay : public SkyColour {
protected:
    engine::Camera* fixedCamera = nullptr;

    void addFixedCamera() {
        engine::Object& cam = w.create("Store Camera");
        fixedCamera = &cam.addComponent<engine::Camera>();
        fixedCamera->backgroundColor = kSceneColour;
        // Differs from kDay, so the checks can tell this component's paint from the sky's.
        cam.addComponent<game::Solidstatebackground>().color1 = kEvening;
    }
};

TEST_F(SkyFixedDay, ItsStartPutsTheChoiceBackToDay) {
    w.prefs().setInt("Bground", 3);
    addFixedCamera();
    w.stepFrames(1);
    EXPECT_EQ(w.prefs().getInt("Bground"), 1);
    EXPECT_EQ(fixedCamera->backgroundColor, kEvening);

    // The start has run already, so the written 2 must survive this frame; resetting the colour by
    // hand shows whether the component paints again.
    w.prefs().setInt("Bground", 2);
    fixedCamera->backgroundColor = kSceneColour;
    w.stepFrames(1);
    EXPECT_EQ(fixedCamera->backgroundColor, kSceneColour) << "paints only while the choice is day";
    EXPECT_EQ(w.prefs().getInt("Bground"), 2) << "only its start resets the choice";
}

TEST_F(SkyFixedDay, ANightSkyInTheSameSceneTurnsToDay) {
    build(3);
    addFixedCamera();
    // One frame lets the new camera's start store day; the second lets the sky read it, even if
    // the sky ran first in the frame before.
    w.stepFrames(2);
    EXPECT_EQ(camera->backgroundColor, kDay);
    EXPECT_EQ(shown(stars), kNone);
}

struct TintCase {
    int stored;
    engine::Color expected;
};

class SkyNightTint : public SkyColour, public ::testing::WithParamInterface<TintCase> {};

TEST_P(SkyNightTint, TintsTheObjectsOwnRenderer) {
    const TintCase c = GetParam();
    if (c.stored != 0) w.prefs().setInt("Bground", c.stored);
    engine::Object& tree = w.create("Tree");
    auto& renderer = tree.addComponent<engine::SpriteRenderer>();
    renderer.color = {0.2f, 0.9f, 0.2f, 1.0f};
    tree.addComponent<game::TurnOffatNight>().colorToTurnTo = kNight;
    // Has a renderer but no tint component, so it must keep the default white.
    engine::Object& bush = w.create("Bush");
    auto& untouched = bush.addComponent<engine::SpriteRenderer>();
    w.stepFrames(1);
    EXPECT_EQ(renderer.color, c.expected);
    EXPECT_EQ(untouched.color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

// Only 1, 2 and 3 change the colour: white by day, half grey in the evening, the component's own
// colour at night. With 0 or 4 the green set in the test stays.
INSTANTIATE_TEST_SUITE_P(
    Table, SkyNightTint,
    ::testing::Values(TintCase{0, {0.2f, 0.9f, 0.2f, 1.0f}}, TintCase{1, {1.0f, 1.0f, 1.0f, 1.0f}},
                      TintCase{2, {0.5f, 0.5f, 0.5f, 1.0f}}, TintCase{3, kNight},
                      TintCase{4, {0.2f, 0.9f, 0.2f, 1.0f}}),
    harness::namedBy([](const TintCase& c) { return harness::caseName("Bground", c.stored); }));

TEST_F(SkyColour, TheTintFollowsEachNewChoice) {
    engine::Object& tree = w.create("Tree");
    auto& renderer = tree.addComponent<engine::SpriteRenderer>();
    tree.addComponent<game::TurnOffatNight>();
    w.prefs().setInt("Bground", 2);
    w.stepFrames(1);
    EXPECT_EQ(renderer.color, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    // Goes from grey to white: the tint is replaced, not multiplied, as 0.5 times 1 would have
    // stayed 0.5.
    w.prefs().setInt("Bground", 3);
    w.stepFrames(1);
    EXPECT_EQ(renderer.color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f})) << "the default night tint";
}

}  // namespace
