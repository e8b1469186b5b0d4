/*
 * Tests GameControl in a built play scene: distance, record, spawning, speed-ups, pausing, menus,
 * the end of a run and leaving the scene. build() creates the partners and panels and hands their
 * references to the controller, and the run starts on the first frame after it. Values read at
 * start-up, such as the stored record, must therefore be written before that frame. Results are
 * read from the time scale, the static members, the preferences, the panels' active state and the
 * harness's log of sounds played and stopped.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/prefs/MemoryPrefs.hpp"
#include "engine/services/Application.hpp"
#include "engine/ui/Text.hpp"
#include "game/rewards/Reward.hpp"
#include "game/run/GameControl.hpp"
#include "game/run/ObstacleControl.hpp"
#include "game/run/RunComponents.hpp"
#include "game/sound/BGMusic.hpp"
#include "game/sound/justclick.hpp"
#include "harness/CaseNames.hpp"
#include "harness/GameFixtures.hpp"
#include "harness/TestWorld.hpp"

namespace {

using game::GameControl;

// A play scene's run controller with every menu object, sound and partner it drives.
class RunControl : public ::testing::Test {
protected:
    harness::TestWorld w{harness::WorldSetup::play()};
    // These pointers are null until build() has run and refer to objects in w, so a test may use
    // them only after that call.
    GameControl* gc = nullptr;
    game::Reward* wallet = nullptr;
    engine::AudioSource* theme = nullptr;

    void SetUp() override {
        // Only component types are registered here. The scene is left to build(), so that a test
        // can first fill the preferences and choose a time scale.
        w.registerGroupOnce("GameControl", &game::registerRunComponents);
        w.registerOnce<engine::AudioSource>("AudioSource");
        w.registerOnce<engine::Text>("Text");
    }

    // A bare object is enough for a menu, since the tests look only at whether it is active.
    engine::Ref<engine::Object> panel(const std::string& name) { return w.create(name).ref(); }

    // Builds the scene; the run starts on the first frame.
    void build(float timeScale = 1.0f) {
        w.soundManager(harness::GameFixtures::SoundManagerShape::clicksOnly());

        wallet = &harness::GameFixtures::wallet(w.world());

        engine::Object& music = w.create("Music");
        theme = &w.source(music, "theme1");
        auto& bg = music.addComponent<game::BGMusic>();
        bg.BGTheme1 = engine::refTo(theme);
        bg.BGTheme2 = engine::refTo(&w.source(w.create("Theme2"), "theme2"));
        bg.BGTheme3 = engine::refTo(&w.source(w.create("Theme3"), "theme3"));

        gc = &harness::GameFixtures::runController(w.world(), "GameControl");
        // _TS becomes the time scale of the running game: build(1.6f) runs at 1.6, and a resume
        // after a pause returns to 1.6.
        gc->_TS = timeScale;
        gc->musics = engine::refTo(&bg);
        gc->rewardz = engine::refTo(wallet);
        gc->Ouch = engine::refTo(&w.source(w.create("Ouch"), "ouch"));
        gc->victory = engine::refTo(&w.source(w.create("Victory"), "victory"));
        gc->Walking = engine::refTo(&w.source(w.create("Walking"), "walk"));
        gc->WalkingLow = engine::refTo(&w.source(w.create("WalkingLow"), "walklow"));
        gc->highScoreText = engine::refTo(&w.create("RecordLabel").addComponent<engine::Text>());
        gc->yourScoreText = engine::refTo(&w.create("DistanceLabel").addComponent<engine::Text>());

        gc->powerupcanvas = panel("PowerCanvas");
        gc->ButtonLayoutHolder = panel("Controls");
        gc->pauseButton1 = panel("PauseButton");
        gc->pauseMenuCanvas = panel("PauseMenu");
        gc->replayMenuCanvas = panel("ReplayMenu");
        gc->settingsmenupanel = panel("Settings");
        gc->maincanvas = panel("MainCanvas");
        gc->volumeslider = panel("VolumeSlider");
        gc->buttonConfigCanvas = panel("LayoutMenu");
        gc->BGColorCanvas = panel("SkyMenu");
        gc->BGMusicCanvas = panel("MusicMenu");
        gc->RUsurePanel = panel("Sure");
        gc->Yesbutton = panel("Yes");
        gc->NoButton = panel("No");

        engine::Object& carrot = w.world().createTemplate("Carrot");
        // With a single template each obstacle is called "Carrot(Clone)", so counting that name
        // counts all spawns. The two points lie on either side of y = 0, which lets a test tell
        // them apart by sign.
        gc->obstacles = {engine::Template{carrot.ref(), "Carrot"}};
        engine::Object& low = w.create("SpawnLow");
        low.transform().setPosition({12.0f, -2.0f});
        engine::Object& high = w.create("SpawnHigh");
        high.transform().setPosition({12.0f, 1.5f});
        gc->spawnPoint = {low.ref(), high.ref()};

        engine::Object& head = w.world().createTemplate("Head");
        gc->headvariant = engine::Template{head.ref(), "Head"};
        engine::Object& spawner = w.create("HeadSpawner");
        spawner.transform().setPosition({-4.0f, 1.0f});
        gc->headspawner = spawner.ref();
    }

    bool shown(const engine::Ref<engine::Object>& o) const { return o->activeSelf(); }
    // Counts the objects with this exact name and skips those already marked as destroyed but
    // still visited by the world.
    int copies(const std::string& name) {
        int n = 0;
        w.world().forEachObject([&](engine::Object& o) {
            if (o.name() == name && !o.destroyed()) ++n;
        });
        return n;
    }
    // Reads the preference and not gc->highScore; the two differ once a hit stores a new record or
    // the hardware jump wipes the old one.
    int storedRecord() { return w.prefs().getInt("highScore"); }
    // Holds the clips played by the SoundManager object. Tests call clearPlayed() first when they
    // want the clicks of one operation only.
    std::vector<std::string> clicks() { return w.clipsPlayedBy("SoundManager"); }
};

TEST_F(RunControl, FirstFrameWithEmptyStoreShowsRecordZeroAndDistanceOne) {
    build();
    // One frame is enough to read the empty record as 0 and to give the first point of distance,
    // hence 1 and not 0 on the label.
    w.stepFrames(1);
    EXPECT_EQ(gc->highScoreText->text, "Record: 0");
    EXPECT_EQ(gc->yourScoreText->text, "Distance: 1");
    EXPECT_EQ(GameControl::instance.get(), gc);
    EXPECT_FALSE(GameControl::gameStopped);
    EXPECT_FLOAT_EQ(w.time().timeScale, 1.0f);
}

TEST_F(RunControl, StartUpHidesMenusAndShowsPowerCanvas) {
    build(1.25f);
    // Switched off before the first frame, so that finding it active afterwards shows that
    // start-up turned it on.
    gc->powerupcanvas->setActive(false);
    w.stepFrames(1);
    EXPECT_TRUE(shown(gc->powerupcanvas));
    for (const auto* menu :
         {&gc->pauseMenuCanvas, &gc->volumeslider, &gc->settingsmenupanel, &gc->buttonConfigCanvas,
          &gc->replayMenuCanvas, &gc->BGColorCanvas, &gc->BGMusicCanvas}) {
        EXPECT_FALSE(shown(*menu)) << (*menu)->name();
    }
    EXPECT_FLOAT_EQ(gc->ourCurrentSpeed, 1.25f);
}

TEST_F(RunControl, ASecondRunControllerRemovesItselfAndLeavesTheFirstAsInstance) {
    build();
    w.stepFrames(1);
    engine::Object& other = w.create("OtherControl");
    auto& second = other.addComponent<GameControl>();
    second._TS = 1.0f;
    // Within one frame the second controller has to find the instance taken and remove its whole
    // object, not just its own component.
    w.stepFrames(1);
    EXPECT_EQ(GameControl::instance.get(), gc);
    EXPECT_EQ(w.find("OtherControl"), nullptr);
}

// Only a strictly greater distance is a record: 12 against 12 stores nothing and plays the ouch
// sound, while 13 is stored and plays the victory sound. With an empty record 0 is still no
// record, but 1 is.
struct RecordCase {
    int record;
    int distance;
    int stored;
    bool recordSound;
};

class RunRecordRule : public RunControl, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RunRecordRule, StoresOnlyADistanceAboveTheRecord) {
    const RecordCase c = GetParam();
    // The record is read at start-up, so it has to be stored before the first frame.
    w.prefs().setInt("highScore", c.record);
    build();
    w.stepFrames(1);
    // Replaces the point already earned on the first frame; DinoHit judges whatever this field
    // holds when it is called.
    gc->yourScore = c.distance;
    gc->DinoHit();
    EXPECT_EQ(storedRecord(), c.stored);
    EXPECT_EQ(w.clipsPlayedBy("Victory").size(), c.recordSound ? 1u : 0u);
    EXPECT_EQ(w.clipsPlayedBy("Ouch").size(), c.recordSound ? 0u : 1u);
    // The field keeps the value read at start-up.
    EXPECT_EQ(gc->highScore, c.record);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunRecordRule,
                         ::testing::Values(RecordCase{12, 12, 12, false},
                                           RecordCase{12, 13, 13, true},
                                           RecordCase{12, 3, 12, false}, RecordCase{0, 0, 0, false},
                                           RecordCase{0, 1, 1, true}),
                         harness::namedBy([](const RecordCase& c) {
                             return harness::caseName("record", c.record, "distance", c.distance);
                         }));

TEST_F(RunControl, DinoHitEndsTheRun) {
    build();
    w.stepFrames(1);
    // Changed after start-up, so finding these numbers in the preferences shows that the hit
    // itself saved the wallet.
    wallet->Coinz = 44;
    wallet->bluesauceBottles = 3;
    w.clearPlayed();
    gc->DinoHit();

    EXPECT_FLOAT_EQ(w.time().timeScale, 0.0f);
    EXPECT_TRUE(GameControl::gameStopped);
    EXPECT_FALSE(shown(gc->powerupcanvas));
    EXPECT_FALSE(shown(gc->ButtonLayoutHolder));
    EXPECT_TRUE(shown(gc->replayMenuCanvas));
    EXPECT_EQ(w.prefs().getInt("Coinz"), 44);
    EXPECT_EQ(w.prefs().getInt("BlueSauce"), 3);
    EXPECT_EQ(w.stopsOf("Walking"), 1);
    EXPECT_EQ(w.stopsOf("WalkingLow"), 1);
    // The number of stops is left open for the music; what counts is that it is silent, which the
    // next line checks.
    EXPECT_GE(w.stopsOf("Music"), 1);
    EXPECT_FALSE(theme->isPlaying());

    // The head must be a child of the spawner and stand at the spawner's own position, and there
    // must be just one.
    engine::Object& spawner = *gc->headspawner;
    ASSERT_EQ(spawner.transform().childCount(), 1u);
    const engine::Object& head = spawner.transform().child(0).object();
    EXPECT_EQ(head.name(), "Head(Clone)");
    EXPECT_EQ(head.transform().position(), (engine::Vec2{-4.0f, 1.0f}));
}

TEST_F(RunControl, AdHitAboveTheRecordEndsTheRunSilentlyWithoutARecord) {
    w.prefs().setInt("highScore", 5);
    build();
    w.stepFrames(1);
    // 40 is far above the stored 5, so only the kind of hit can be the reason why no record is
    // kept.
    gc->yourScore = 40;
    w.clearPlayed();
    gc->AdHit();
    EXPECT_EQ(storedRecord(), 5);
    EXPECT_TRUE(w.clipsPlayedBy("Victory").empty());
    EXPECT_TRUE(w.clipsPlayedBy("Ouch").empty());
    EXPECT_TRUE(shown(gc->replayMenuCanvas));
    EXPECT_TRUE(GameControl::gameStopped);
    EXPECT_EQ(copies("Head(Clone)"), 1);
}

// Two hazards reported in one physics step: the second report must not end the run again
// (which used to restart and stop the end sound and leave two heads).
struct SecondHitCase {
    const char* name;
    void (GameControl::*first)();
    void (GameControl::*second)();
    int distance;
    const char* soundSource;
};

class RunSecondHit : public RunControl, public ::testing::WithParamInterface<SecondHitCase> {};

TEST_P(RunSecondHit, ChangesNothingOnceTheRunIsOver) {
    const SecondHitCase c = GetParam();
    w.prefs().setInt("highScore", 10);
    build();
    w.stepFrames(1);
    gc->yourScore = c.distance;
    std::invoke(c.first, *gc);
    // Marks the saved coins with a value the wallet does not hold, so a second save would replace
    // the -1 and be noticed.
    w.prefs().setInt("Coinz", -1);
    // A greater distance would raise the stored record if the second report were judged too: 25
    // instead of 20 in the first case.
    gc->yourScore = c.distance + 5;
    std::invoke(c.second, *gc);

    EXPECT_EQ(copies("Head(Clone)"), 1);
    // The first distance is stored only when the first report is a DinoHit above 10. RecordThenHit
    // leaves 20, while AdBoardThenHit leaves 10 although its distance is also 20.
    EXPECT_EQ(storedRecord(),
              c.distance > 10 && c.first == &GameControl::DinoHit ? c.distance : 10);
    EXPECT_EQ(w.prefs().getInt("Coinz"), -1) << "the wallet was saved again";
    // A null source means that the first hit plays no end sound, as with an ad board, so there is
    // nothing to follow.
    if (c.soundSource != nullptr) {
        EXPECT_EQ(w.clipsPlayedBy(c.soundSource).size(), 1u);
        EXPECT_EQ(w.stopsOf(c.soundSource), 0);
        // The end sound must still be playing a frame later, with the game clock at zero.
        w.stepFrames(1);
        // One side is made a std::string so that the text is compared and not two pointers.
        EXPECT_TRUE(c.soundSource == std::string("Ouch") ? gc->Ouch->isPlaying()
                                                         : gc->victory->isPlaying());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunSecondHit,
    ::testing::Values(
        SecondHitCase{"RecordThenHit", &GameControl::DinoHit, &GameControl::DinoHit, 20, "Victory"},
        SecondHitCase{"NoRecordThenHit", &GameControl::DinoHit, &GameControl::DinoHit, 4, "Ouch"},
        SecondHitCase{"HitThenAdBoard", &GameControl::DinoHit, &GameControl::AdHit, 4, "Ouch"},
        SecondHitCase{"AdBoardThenHit", &GameControl::AdHit, &GameControl::DinoHit, 20, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The reported fault itself: two hazards that reach the player in the same physics step.
TEST_F(RunControl, TwoHazardsTouchingInOneStepEndTheRunOnce) {
    // Contacts need a physics system; the other tests in this file report a hit by calling the
    // controller directly.
    w.world().addSystem(std::make_unique<engine::Physics2D>());
    w.prefs().setInt("highScore", 3);
    build();
    engine::Object& dino = w.create("Dino");
    dino.addComponent<engine::Rigidbody2D>().setBodyType(engine::BodyType::Kinematic);
    dino.addComponent<engine::BoxCollider2D>();
    for (const char* name : {"Carrot(Clone)", "Beet(Clone)"}) {
        engine::Object& hazard = w.create(name);
        // Both hazards start at the same place and move at the same speed, so they arrive
        // together. 12 units at 3 a second is 4 s of travel, which fits in the 4.5 s stepped below
        // and lets the distance pass the record of 3.
        hazard.transform().setPosition({12.0f, 0.0f});
        hazard.addComponent<engine::BoxCollider2D>().setTrigger(true);
        hazard.addComponent<game::ObstacleControl>().moveSpeed = -3.0f;
    }
    w.stepSeconds(4.5f);
    EXPECT_GT(gc->yourScore, 3);
    ASSERT_TRUE(GameControl::gameStopped);
    EXPECT_EQ(copies("Head(Clone)"), 1);
    EXPECT_EQ(w.clipsPlayedBy("Victory").size(), 1u);
    EXPECT_EQ(w.stopsOf("Victory"), 0);
    EXPECT_TRUE(gc->victory->isPlaying());
    EXPECT_EQ(storedRecord(), gc->yourScore);
}

// Neither value may change the result: the same distances are expected at scales 0.4, 1 and 3, and
// with a boost that alters the scale during the run.
struct DistanceCase {
    float timeScale;
    float boost;
};

class RunDistanceRule : public RunControl, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(RunDistanceRule, OnePointPerRealSecondWhateverTheTimeScale) {
    build(GetParam().timeScale);
    gc->_boost = GetParam().boost;
    w.stepFrames(1);
    EXPECT_EQ(gc->yourScore, 1) << "the first point comes on the first running frame";
    // These frames stay within the first second, so no second point may appear; the nine seconds
    // after them bring exactly nine more.
    w.stepFrames(59);
    EXPECT_EQ(gc->yourScore, 1);
    w.stepSeconds(9.0f);
    EXPECT_EQ(gc->yourScore, 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunDistanceRule,
                         ::testing::Values(DistanceCase{1.0f, 0.0f}, DistanceCase{3.0f, 0.0f},
                                           DistanceCase{0.4f, 0.0f}, DistanceCase{1.0f, 0.5f}),
                         harness::namedBy([](const DistanceCase& c) {
                             return harness::caseName("at", c.timeScale, "boost", c.boost);
                         }));

TEST_F(RunControl, NoDistanceWhilePaused) {
    build();
    w.stepSeconds(2.5f);
    const int before = gc->yourScore;
    gc->PauseGame();
    // Long enough that counting on through the pause would add about five points.
    w.stepSeconds(5.0f);
    EXPECT_EQ(gc->yourScore, before);
    EXPECT_EQ(gc->yourScoreText->text, "Distance: " + std::to_string(before));
}

TEST_F(RunControl, PauseStoresTheTimeScaleAndResumeRestoresIt) {
    // Layout 1 is the one under which a pause hides the pause button, which is checked below.
    w.prefs().setInt("layout", 1);
    build(1.6f);
    w.stepFrames(3);
    w.clearPlayed();

    gc->PauseGame();
    EXPECT_FLOAT_EQ(w.prefs().getFloat("ourCurrentSpeed"), 1.6f);
    EXPECT_FLOAT_EQ(w.time().timeScale, 0.0f);
    EXPECT_TRUE(GameControl::gameStopped);
    EXPECT_TRUE(shown(gc->pauseMenuCanvas));
    EXPECT_FALSE(shown(gc->ButtonLayoutHolder));
    EXPECT_FALSE(shown(gc->pauseButton1));
    EXPECT_FALSE(shown(gc->RUsurePanel));
    EXPECT_TRUE(shown(gc->powerupcanvas)) << "pausing leaves the power canvas alone";
    EXPECT_EQ(w.stopsOf("Walking"), 1);
    EXPECT_EQ(clicks(), std::vector<std::string>{"openclick"});

    w.stepSeconds(2.0f);
    // ourCurrentSpeed follows the live time scale and falls to 0 during a pause, so it cannot
    // supply the speed to return to. The preference of the same name still holds 1.6.
    EXPECT_FLOAT_EQ(gc->ourCurrentSpeed, 0.0f);
    // Both panels are put in the state opposite to the one a resume must leave, so that each check
    // needs a real change.
    gc->volumeslider->setActive(true);
    gc->powerupcanvas->setActive(false);
    w.clearPlayed();
    gc->ResumeGame();
    EXPECT_FLOAT_EQ(w.time().timeScale, 1.6f);
    EXPECT_FALSE(GameControl::gameStopped);
    EXPECT_FALSE(shown(gc->pauseMenuCanvas));
    EXPECT_FALSE(shown(gc->volumeslider));
    EXPECT_TRUE(shown(gc->ButtonLayoutHolder));
    EXPECT_TRUE(shown(gc->powerupcanvas));
    EXPECT_TRUE(shown(gc->pauseButton1));
    EXPECT_EQ(clicks(), std::vector<std::string>{"closeclick"});
}

TEST_F(RunControl, SpeedsUpEveryFewRealSeconds) {
    build(1.0f);
    gc->_boost = 0.5f;
    gc->timeToBoost = 2.0f;
    // The checks fall at 1.9, 2.1 and 4.1 s, just before and after the first boost and after the
    // second. Each boost adds 0.5 to the time scale.
    w.stepSeconds(1.9f);
    EXPECT_FLOAT_EQ(w.time().timeScale, 1.0f);
    w.stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(w.time().timeScale, 1.5f);
    w.stepSeconds(2.0f);
    EXPECT_FLOAT_EQ(w.time().timeScale, 2.0f);
}

TEST_F(RunControl, ASpeedUpDueDuringAPauseComesOnTheFirstRunningFrame) {
    build(1.0f);
    gc->_boost = 0.5f;
    gc->timeToBoost = 2.0f;
    w.stepSeconds(1.5f);
    gc->PauseGame();
    // The boost falls due at 2 s, half a second into the pause. It may not move the stopped clock,
    // and the resume must first bring back the plain 1.0.
    w.stepSeconds(3.0f);
    EXPECT_FLOAT_EQ(w.time().timeScale, 0.0f);
    gc->ResumeGame();
    EXPECT_FLOAT_EQ(w.time().timeScale, 1.0f);
    w.stepFrames(1);
    EXPECT_FLOAT_EQ(w.time().timeScale, 1.5f);
    // The 4.5 s so far cover more than two intervals of 2 s, yet only one boost is made up; a
    // second would show here as 2.0.
    w.stepFrames(1);
    EXPECT_FLOAT_EQ(w.time().timeScale, 1.5f);
}

TEST_F(RunControl, NoSpeedUpAfterTheRunIsOver) {
    build(1.0f);
    gc->_boost = 0.5f;
    gc->timeToBoost = 1.0f;
    w.stepFrames(1);
    gc->DinoHit();
    // Three seconds would hold several boosts at one a second, and a single one would lift the
    // time scale off zero and set the ended run moving.
    w.stepSeconds(3.0f);
    EXPECT_FLOAT_EQ(w.time().timeScale, 0.0f);
}

struct SpawnCase {
    float spawnRate;
    float timeScale;
    float realSeconds;
    int expected;  // give or take one
};

class RunSpawning : public RunControl, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(RunSpawning, FollowsTheScaledClock) {
    const SpawnCase c = GetParam();
    build(c.timeScale);
    gc->spawnRate = c.spawnRate;
    w.stepSeconds(c.realSeconds);
    // The margin of one allows for a spawn that falls right at the start or the end of the period.
    EXPECT_NEAR(copies("Carrot(Clone)"), c.expected, 1);
    w.world().forEachObject([&](engine::Object& o) {
        if (o.name() != "Carrot(Clone)") return;
        // The template has no component that moves it, so each copy must still be exactly on one
        // of the two spawn points, and it must not hang under the spawn point as a child.
        EXPECT_EQ(o.transform().parent(), nullptr);
        const engine::Vec2 p = o.transform().position();
        EXPECT_TRUE(p == (engine::Vec2{12.0f, -2.0f}) || p == (engine::Vec2{12.0f, 1.5f}));
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, RunSpawning,
                         ::testing::Values(SpawnCase{2.0f, 2.0f, 10.0f, 10},
                                           SpawnCase{2.0f, 1.0f, 10.0f, 5},
                                           SpawnCase{1.0f, 0.5f, 10.0f, 5},
                                           SpawnCase{2.0f, 0.0f, 10.0f, 0}),
                         harness::namedBy([](const SpawnCase& c) {
                             return harness::caseName("every", c.spawnRate, "at", c.timeScale);
                         }));

TEST_F(RunControl, SpawnsAtBothPointsAndNoneWhilePaused) {
    // At scale 4 and one spawn a second, ten real seconds give about 40 copies, plenty for both
    // points to be used.
    build(4.0f);
    gc->spawnRate = 1.0f;
    w.stepSeconds(10.0f);
    bool low = false;
    bool high = false;
    w.world().forEachObject([&](engine::Object& o) {
        if (o.name() != "Carrot(Clone)") return;
        low = low || o.transform().position().y < 0.0f;
        high = high || o.transform().position().y > 0.0f;
    });
    EXPECT_TRUE(low && high);

    const int before = copies("Carrot(Clone)");
    gc->PauseGame();
    w.stepSeconds(5.0f);
    EXPECT_EQ(copies("Carrot(Clone)"), before);
}

TEST_F(RunControl, ANewSpawnRateCountsFromTheNextSpawn) {
    build(1.0f);
    gc->spawnRate = 20.0f;
    // The wait of 20 s is fixed once the first spawn is scheduled, so the shorter rate set
    // afterwards does not bring it forward. Nothing appears by 19 s, the first copy is there by
    // 20.2 s, and only then do copies come about once a second.
    w.stepSeconds(5.0f);
    gc->spawnRate = 1.0f;
    w.stepSeconds(14.0f);
    EXPECT_EQ(copies("Carrot(Clone)"), 0);
    w.stepSeconds(1.2f);
    EXPECT_EQ(copies("Carrot(Clone)"), 1);
    w.stepSeconds(3.0f);
    EXPECT_NEAR(copies("Carrot(Clone)"), 4, 1);
}

TEST_F(RunControl, HardwareJumpWipesTheStoredRecordButNotTheLabel) {
    w.prefs().setInt("highScore", 30);
    build();
    // Three seconds give a distance above 0 but far below 30. The hit at the end then shows that
    // the run is judged against the highScore field and not against the wiped preference.
    w.stepSeconds(3.0f);
    // The J key acts as the hardware form of Jump, in contrast to the on-screen button of the next
    // test.
    w.input().pressKey(SDLK_j);
    w.stepFrames(1);
    EXPECT_EQ(storedRecord(), 0);
    EXPECT_EQ(gc->highScore, 30);
    EXPECT_EQ(gc->highScoreText->text, "Record: 30");

    // Below the old record: not a new record, so the wiped record stays wiped.
    gc->DinoHit();
    EXPECT_EQ(storedRecord(), 0);
}

TEST_F(RunControl, OnScreenJumpNeverWipesTheRecord) {
    w.prefs().setInt("highScore", 30);
    build();
    w.stepFrames(1);
    engine::Object& jumpControl = w.create("JumpButton");
    // holdButton takes the component that holds the button down, and a Text serves as that holder
    // here.
    auto& control = jumpControl.addComponent<engine::Text>();
    w.input().holdButton("Jump", control);
    w.stepFrames(2);
    // Makes sure the press did register; otherwise an untouched record would prove nothing.
    EXPECT_TRUE(w.input().getButton("Jump"));
    EXPECT_EQ(storedRecord(), 30);
}

struct PauseButtonCase {
    int layout;
    bool hiddenByPause;
};

class RunPauseButtonRule : public RunControl,
                           public ::testing::WithParamInterface<PauseButtonCase> {};

// Under layout 1 a pause hides the button, a resume shows it and a hit hides it. Under 0, 2 and 3
// all three leave it as they find it.
TEST_P(RunPauseButtonRule, OnlyLayoutOneOwnsThePauseButton) {
    const PauseButtonCase c = GetParam();
    w.prefs().setInt("layout", c.layout);
    build();
    w.stepFrames(1);

    gc->PauseGame();
    EXPECT_EQ(shown(gc->pauseButton1), !c.hiddenByPause);

    // The button is forced off before the resume and on before the hit, so that leaving it alone
    // can be told from setting it.
    gc->pauseButton1->setActive(false);
    gc->ResumeGame();
    EXPECT_EQ(shown(gc->pauseButton1), c.hiddenByPause) << "resume shows it only for layout 1";

    gc->pauseButton1->setActive(true);
    gc->DinoHit();
    EXPECT_EQ(shown(gc->pauseButton1), !c.hiddenByPause);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunPauseButtonRule,
                         ::testing::Values(PauseButtonCase{1, true}, PauseButtonCase{2, false},
                                           PauseButtonCase{3, false}, PauseButtonCase{0, false}),
                         harness::namedBy([](const PauseButtonCase& c) {
                             return harness::caseName("layout", c.layout);
                         }));

// The control-layout menu is reached from the pause menu, so the layout can change between a
// pause and its resume.
TEST_F(RunControl, APauseButtonHiddenUnderLayoutOneComesBackUnderTheLayoutChosenMeanwhile) {
    w.prefs().setInt("layout", 1);
    build();
    w.stepFrames(1);
    gc->PauseGame();
    ASSERT_FALSE(shown(gc->pauseButton1));
    // The resume must undo what the pause did, whatever the layout is by then. If it went by the
    // current layout alone, the button would stay hidden with nothing left to show it.
    w.prefs().setInt("layout", 2);
    gc->ResumeGame();
    EXPECT_TRUE(shown(gc->pauseButton1));

    gc->PauseGame();
    EXPECT_TRUE(shown(gc->pauseButton1)) << "layout 2 leaves it alone again";
    // This pause hid nothing, so the resume has nothing to undo and must leave the button hidden.
    gc->pauseButton1->setActive(false);
    gc->ResumeGame();
    EXPECT_FALSE(shown(gc->pauseButton1));
}

// The panels are given as pointers to members, so the table can be written without a controller
// and applied to the one each test builds. clicks is the exact list of sounds, in order.
struct MenuCase {
    const char* name;
    void (GameControl::*operation)();
    std::vector<engine::Ref<engine::Object> GameControl::*> shows;
    std::vector<engine::Ref<engine::Object> GameControl::*> hides;
    std::vector<std::string> clicks;
};

class RunSettingsMenus : public RunControl, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(RunSettingsMenus, ShowHideAndClick) {
    const MenuCase& c = GetParam();
    build();
    w.stepFrames(1);
    gc->PauseGame();
    // Start every object in the state opposite to the one the operation must leave.
    for (auto member : c.shows) (gc->*member)->setActive(false);
    for (auto member : c.hides) (gc->*member)->setActive(true);
    // Drops the click made by PauseGame, so that only those of the operation remain.
    w.clearPlayed();

    std::invoke(c.operation, *gc);

    for (auto member : c.shows) EXPECT_TRUE(shown(gc->*member)) << (gc->*member)->name();
    for (auto member : c.hides) EXPECT_FALSE(shown(gc->*member)) << (gc->*member)->name();
    EXPECT_EQ(clicks(), c.clicks);
}

using G = GameControl;
const std::vector<std::string> kOpen{"openclick"};
const std::vector<std::string> kClose{"closeclick"};

// closeSettingsMenu expects two close clicks because it also resumes the run, and a resume plays a
// click of its own; that is also why the control buttons come back. returnFromSettingsMenu goes
// back to the pause menu and clicks once.
INSTANTIATE_TEST_SUITE_P(
    Table, RunSettingsMenus,
    ::testing::Values(
        MenuCase{"openSettingsMenu",
                 &G::openSettingsMenu,
                 {&G::settingsmenupanel, &G::volumeslider},
                 {&G::maincanvas, &G::powerupcanvas, &G::pauseMenuCanvas, &G::RUsurePanel,
                  &G::Yesbutton, &G::NoButton},
                 kOpen},
        MenuCase{"closeSettingsMenu",
                 &G::closeSettingsMenu,
                 {&G::maincanvas, &G::powerupcanvas, &G::ButtonLayoutHolder},
                 {&G::settingsmenupanel, &G::pauseMenuCanvas, &G::volumeslider},
                 {"closeclick", "closeclick"}},
        MenuCase{"returnFromSettingsMenu",
                 &G::returnFromSettingsMenu,
                 {&G::maincanvas, &G::pauseMenuCanvas},
                 {&G::settingsmenupanel},
                 kClose},
        MenuCase{"WantToReset",
                 &G::WantToReset,
                 {&G::RUsurePanel, &G::Yesbutton, &G::NoButton},
                 {},
                 kOpen},
        MenuCase{"changedMyMind",
                 &G::changedMyMind,
                 {},
                 {&G::RUsurePanel, &G::Yesbutton, &G::NoButton},
                 kClose},
        MenuCase{"chooseButtonConfig",
                 &G::chooseButtonConfig,
                 {&G::buttonConfigCanvas},
                 {&G::settingsmenupanel},
                 kOpen},
        MenuCase{"closeButtonConfig",
                 &G::closeButtonConfig,
                 {&G::settingsmenupanel},
                 {&G::buttonConfigCanvas},
                 kClose},
        MenuCase{"chooseBGColor",
                 &G::chooseBGColor,
                 {&G::BGColorCanvas},
                 {&G::settingsmenupanel},
                 kOpen},
        MenuCase{
            "closeBGcolor", &G::closeBGcolor, {&G::settingsmenupanel}, {&G::BGColorCanvas}, kClose},
        MenuCase{"chooseBGMusic",
                 &G::chooseBGMusic,
                 {&G::BGMusicCanvas},
                 {&G::settingsmenupanel},
                 kOpen},
        MenuCase{"closeBGMusic",
                 &G::closeBGMusic,
                 {&G::settingsmenupanel},
                 {&G::BGMusicCanvas},
                 kClose}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunControl, ClosingTheSettingsPanelResumesTheRun) {
    build(1.6f);
    w.stepFrames(1);
    gc->PauseGame();
    gc->openSettingsMenu();
    // Closing the panel this way must restore the speed stored by the pause, 1.6, and not fall
    // back to 1.
    gc->closeSettingsMenu();
    EXPECT_FLOAT_EQ(w.time().timeScale, 1.6f);
    EXPECT_FALSE(GameControl::gameStopped);
}

TEST_F(RunControl, ResetRecordWritesZeroAndRelabels) {
    w.prefs().setInt("highScore", 30);
    build();
    w.stepFrames(1);
    gc->PauseGame();
    gc->WantToReset();
    w.clearPlayed();
    gc->resetHighScore();
    EXPECT_EQ(storedRecord(), 0);
    EXPECT_EQ(gc->highScore, 0);
    EXPECT_EQ(gc->highScoreText->text, "Longest Run: 0");
    EXPECT_EQ(w.clipsPlayedBy("Ouch"), std::vector<std::string>{"ouch"});
    EXPECT_EQ(clicks(), kClose);
    EXPECT_FALSE(shown(gc->RUsurePanel));
    EXPECT_FALSE(shown(gc->Yesbutton));
    EXPECT_FALSE(shown(gc->NoButton));
    // The reset writes a label with a wording of its own; the next frame replaces it with the
    // usual one, now built from the field that was set to 0.
    w.stepFrames(1);
    EXPECT_EQ(gc->highScoreText->text, "Record: 0");

    // The run is then judged against a record of 0.
    gc->ResumeGame();
    // 2 lies above the reset record but below the old 30, so storing it shows that the field was
    // reset along with the preference.
    gc->yourScore = 2;
    gc->DinoHit();
    EXPECT_EQ(storedRecord(), 2);
}

struct LeaveCase {
    const char* name;
    void (GameControl::*operation)();
    int scene;  // -1: none, the application quits
    bool saves;
    std::vector<std::string> clicks;
};

class RunLeaving : public RunControl, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(RunLeaving, RequestsTheSceneAndSavesWhereDue) {
    const LeaveCase& c = GetParam();
    build();
    w.stepFrames(1);
    // Set after start-up, so these amounts reach the preferences only if the operation saves the
    // wallet.
    wallet->Coinz = 77;
    wallet->orangesauceBottles = 2;
    w.clearPlayed();
    std::invoke(c.operation, *gc);
    if (c.scene >= 0) {
        // No frame is run after the operation, so the scene is read as a request that is still
        // pending.
        EXPECT_EQ(w.world().pendingScene(), c.scene);
    } else {
        EXPECT_TRUE(w.application().quitRequested());
        // Only the presence of this entry matters here, not its value.
        EXPECT_NE(w.prefs().find("beenpressd"), nullptr);
    }
    // Without a save the preference was never written and reads as 0, so a restart leaves the 77
    // coins and both bottles unsaved.
    EXPECT_EQ(w.prefs().getInt("Coinz"), c.saves ? 77 : 0);
    EXPECT_EQ(w.prefs().getInt("OrangeSauce"), c.saves ? 2 : 0);
    EXPECT_EQ(clicks(), c.clicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunLeaving,
                         ::testing::Values(LeaveCase{"RestartGameLeft", &G::RestartGameLeft, 1,
                                                     false, kOpen},
                                           LeaveCase{"GoToStore", &G::GoToStore, 5, true, kClose},
                                           LeaveCase{"exitToMenu", &G::exitToMenu, 0, true, {}},
                                           LeaveCase{"EndGame", &G::EndGame, -1, true, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
