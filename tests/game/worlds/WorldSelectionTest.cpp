/*
 * Checks how the screens between runs start a world, count starts towards an ad, and open or lock
 * worlds, judging each by the scenes requested and the values left in the store. A scene load
 * takes its objects away while the store lives on, so the fixtures build their objects anew for
 * each visit and let counts and unlock keys carry over. The button tests go through arrive and a
 * press, and the map tests through open. Both step a frame before reading results, because loads
 * and map updates show up only once the world has been stepped. A small table at the end checks
 * which key the lock control writes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MenuWorld.hpp"
#include "engine/prefs/Prefs.hpp"
#include "game/rewards/Reward.hpp"
#include "game/worlds/LevelSelector.hpp"
#include "game/worlds/LockUnlockLevels.hpp"
#include "game/worlds/Warpcontroller.hpp"
#include "harness/CaseNames.hpp"
#include "harness/GameFixtures.hpp"

namespace {

using game::LevelSelector;
using game::Warpcontroller;

// The navigation screen's services and its world buttons, made again after every load.
class WorldButtons : public ::testing::Test {
protected:
    menutest::MenuWorld w;
    LevelSelector* selector = nullptr;
    game::Reward* wallet = nullptr;

    // Builds a fresh screen and gives it one frame before any press. The play records are cleared
    // last, so a test sees only the sounds of its own press. The pointers of the previous arrival
    // are overwritten here and must not be kept by a test.
    void arrive() {
        w.clicks();
        wallet = &harness::GameFixtures::wallet(w.world());
        w.adManager();
        selector = &w.create("Worlds").addComponent<LevelSelector>();
        w.stepFrames(1);
        w.clearPlayed();
    }

    // One press on a freshly loaded screen; the scene it loaded, or -1.
    int pressOnArrival(void (LevelSelector::*press)()) {
        arrive();
        // The number of loads is compared, not the last scene, because successive presses often
        // ask for the same one: after a garden start the list already ends in 1, and a press that
        // loads nothing would look like another.
        const std::size_t before = w.loads.size();
        (selector->*press)();
        w.stepFrames(1);
        return w.loads.size() > before ? w.loads.back() : -1;
    }
};

// The stored count rises by one with each start that loads, so presses one to eight leave 1 to 8.
// The ninth finds 8, shows the ad, puts the count back to 0 and loads nothing, and the tenth
// starts over with 1.
TEST_F(WorldButtons, TenGardenStartsShowTheAdOnTheNinthInsteadOfLoading) {
    std::vector<int> scenes;
    std::vector<int> stored;
    std::vector<bool> ads;
    for (int press = 1; press <= 10; ++press) {
        scenes.push_back(pressOnArrival(&LevelSelector::restartGarden));
        stored.push_back(w.prefs().getInt("Restart"));
        ads.push_back(w.ads().showing());
        if (w.ads().showing()) {
            EXPECT_EQ(w.ads().placement(), "AdBoardAd");
        }
    }
    EXPECT_EQ(scenes, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, -1, 1}));
    EXPECT_EQ(stored, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0, 1}));
    // The flag is read after each press, and no press here closes the card, so the tenth entry is
    // true although that press loaded its scene.
    EXPECT_EQ(ads, (std::vector<bool>{false, false, false, false, false, false, false, false, true,
                                      true}))
        << "the card of the ninth press is still up a frame later";
}

// Each button is pressed five times, so with a counter apiece neither would get as far as the ad.
// On a shared one the ninth press, a garden one, shows it, and the tenth loads the tundra's scene
// 3 and leaves the count at 1.
TEST_F(WorldButtons, GardenAndTundraCountOnOneCounter) {
    std::vector<int> scenes;
    for (int press = 1; press <= 10; ++press) {
        scenes.push_back(pressOnArrival(press % 2 == 1 ? &LevelSelector::restartGarden
                                                       : &LevelSelector::restartWinterTown));
    }
    EXPECT_EQ(scenes, (std::vector<int>{1, 3, 1, 3, 1, 3, 1, 3, -1, 3}));
    EXPECT_EQ(w.prefs().getInt("Restart"), 1);
}

TEST_F(WorldButtons, AStartClicksSavesTheWalletAndTheAdPressSavesNothing) {
    arrive();
    wallet->Coinz = 44;
    wallet->greenSauceBottles = 3;
    selector->restartWinterTown();
    EXPECT_EQ(w.prefs().getInt("Coinz"), 44);
    EXPECT_EQ(w.prefs().getInt("GreenSauce"), 3);
    EXPECT_EQ(w.clipsPlayedBy("SoundManager"), std::vector<std::string>{"openclick"});
    w.stepFrames(1);  // the load takes the old screen away before the next arrives

    // A stored 8 makes the next press the ad press without going through eight starts. The wallet
    // then holds 99, so a store still at 44 shows that this press did not save.
    w.prefs().setInt("Restart", 8);
    arrive();
    wallet->Coinz = 99;
    selector->restartWinterTown();
    w.stepFrames(1);
    EXPECT_EQ(w.prefs().getInt("Coinz"), 44);
    EXPECT_TRUE(w.clipsPlayedBy("SoundManager").empty());
}

TEST_F(WorldButtons, VRNeitherCountsNorShowsAnAd) {
    w.prefs().setInt("Restart", 7);
    EXPECT_EQ(pressOnArrival(&LevelSelector::restartVR), 4);
    EXPECT_EQ(w.prefs().getInt("Restart"), 7);
    EXPECT_EQ(pressOnArrival(&LevelSelector::restartGarden), 1) << "the eighth counted start";
    // With the count at 8, a counted press would bring the ad. VR must load scene 4 here and leave
    // the 8 for the next garden press to find.
    EXPECT_EQ(pressOnArrival(&LevelSelector::restartVR), 4);
    EXPECT_EQ(w.prefs().getInt("Restart"), 8);
    EXPECT_FALSE(w.ads().showing());
    EXPECT_EQ(pressOnArrival(&LevelSelector::restartGarden), -1) << "the ninth";
    EXPECT_EQ(pressOnArrival(&LevelSelector::restartVR), 4);
    EXPECT_EQ(w.prefs().getInt("Restart"), 0);
}

// The ad must come at any count from 8 up, not only at exactly 8. Were the comparison an equality,
// a stored 12 would go on to 13 and the ad would never be reached again.
TEST_F(WorldButtons, ACountWrittenPastTheAdStartStillLeadsToTheAdAndBack) {
    w.prefs().setInt("Restart", 12);
    EXPECT_EQ(pressOnArrival(&LevelSelector::restartGarden), -1);
    EXPECT_TRUE(w.ads().showing());
    EXPECT_EQ(w.prefs().getInt("Restart"), 0);
    EXPECT_EQ(pressOnArrival(&LevelSelector::restartGarden), 1);
}

// The world map with its three buttons and lock captions.
class WorldMap : public ::testing::Test {
protected:
    menutest::MenuWorld w;
    Warpcontroller* map = nullptr;
    game::Reward* wallet = nullptr;
    std::vector<engine::Button*> buttons;
    std::vector<engine::Text*> captions;

    // Button i and caption i are pushed together, so one index names the same world in both lists,
    // and the map has them all before its first frame. The lists are cleared first because a test
    // may open the map twice, and the old pointers belong to a scene that has been replaced.
    void open() {
        buttons.clear();
        captions.clear();
        wallet = &harness::GameFixtures::wallet(w.world());
        map = &w.create("Map").addComponent<Warpcontroller>();
        for (int i = 0; i < 3; ++i) {
            buttons.push_back(&w.button("World" + std::to_string(i)));
            captions.push_back(&w.label("Lock" + std::to_string(i)));
            map->levelbut.push_back(engine::refTo(buttons.back()));
            map->_lT.push_back(engine::refTo(captions.back()));
        }
        w.stepFrames(1);
    }

    // Flags come in index order, so {false, true, false} means that only button 1 can be pressed.
    std::vector<bool> enabled() const {
        std::vector<bool> out;
        for (const auto* b : buttons) out.push_back(b->interactable);
        return out;
    }
    std::vector<bool> locksShown() const {
        std::vector<bool> out;
        for (const auto* t : captions) out.push_back(t->object().activeSelf());
        return out;
    }
};

using Flags = std::vector<bool>;

TEST_F(WorldMap, AFreshStoreOpensTheGardenOnlyAndWritesItsKey) {
    open();
    EXPECT_EQ(w.prefs().getInt("ULW1"), 1);
    EXPECT_EQ(map->unlockWorld1, 1);
    EXPECT_EQ(enabled(), (Flags{false, true, false}));
    // Caption 0 is hidden although button 0 stays shut, so the captions are not simply the
    // opposite of the buttons and need their own check.
    EXPECT_EQ(locksShown(), (Flags{false, false, true}));
    w.stepSeconds(1.0f);
    EXPECT_EQ(enabled(), (Flags{false, true, false})) << "the tundra stays shut";
}

// A key holding 0 is treated like a missing one for the first world: the map writes 1 over it and
// opens button 1.
TEST_F(WorldMap, AGardenLockedByHandIsOpenedAgainByTheMap) {
    w.prefs().setInt("ULW1", 0);
    open();
    EXPECT_EQ(w.prefs().getInt("ULW1"), 1);
    EXPECT_TRUE(buttons[1]->interactable);
}

// The map has already run a frame with the world locked, so this passes only if it goes on reading
// the key after its start.
TEST_F(WorldMap, AWorldUnlockedWhileTheMapIsOpenOpensInTheNextFrame) {
    open();
    w.prefs().setInt("ULW2", 1);
    w.stepFrames(1);
    EXPECT_EQ(map->unlockWorld2, 1);
    EXPECT_EQ(enabled(), (Flags{false, true, true}));
    EXPECT_EQ(locksShown(), (Flags{false, false, false}));
}

// Ten worlds have keys but the map is given three buttons, so the later worlds show only in its
// fields. World 1 is left out of the loop because the map writes that key itself.
TEST_F(WorldMap, ButtonZeroIsNeverEnabledAndTheOtherWorldsAreOnlyRead) {
    for (int n = 2; n <= 10; ++n) w.prefs().setInt("ULW" + std::to_string(n), 1);
    open();
    EXPECT_EQ(map->unlockWorld10, 1);
    EXPECT_EQ(map->unlockWorld5, 1);
    EXPECT_EQ(enabled(), (Flags{false, true, true}));
}

TEST_F(WorldMap, ItsButtonsAreShutAtStartWhateverTheSceneSaid) {
    w.prefs().setInt("ULW2", 1);
    open();
    w.world().setTimeScale(1.0f);
    // The buttons are opened by hand so that Start has something to shut. It is called directly,
    // so its effect can be read before the next frame opens them again.
    for (auto* b : buttons) b->interactable = true;
    map->Start();
    EXPECT_EQ(enabled(), (Flags{false, false, false}));
    // Start puts the field back to 0 although the store holds 1; the following frame reads the
    // store and opens button 2.
    EXPECT_EQ(map->unlockWorld2, 0);
    w.stepFrames(1);
    EXPECT_EQ(enabled(), (Flags{false, true, true}));
}

TEST_F(WorldMap, EachWarpSavesTheWalletAndLoadsItsWorld) {
    // Called through lambdas: GCC's alignment check misreads a call through a member pointer.
    const struct {
        const char* name;
        std::function<void(Warpcontroller&)> warp;
        int scene;
    } warps[] = {{"warptoTheValley", [](Warpcontroller& m) { m.warptoTheValley(); }, 1},
                 {"warptoWinter", [](Warpcontroller& m) { m.warptoWinter(); }, 3}};
    for (const auto& c : warps) {
        SCOPED_TRACE(c.name);
        // Emptied for each warp, so that the comparison below also fails if a warp loads more than
        // one scene.
        w.loads.clear();
        open();
        wallet->Coinz = 17;
        wallet->orangesauceBottles = 2;
        c.warp(*map);
        w.stepFrames(1);
        EXPECT_EQ(w.loads, std::vector<int>{c.scene});
        EXPECT_EQ(w.prefs().getInt("Coinz"), 17);
        EXPECT_EQ(w.prefs().getInt("OrangeSauce"), 2);
    }
}

TEST_F(WorldMap, LockingAnOpenWorldShowsOnlyOnTheNextVisit) {
    w.prefs().setInt("ULW2", 1);
    open();
    auto& lock = w.create("LockTundra").addComponent<game::LockUnlockLevels>();
    lock.whichworld = "2";
    lock.onORoff = 0;
    lock.doit();
    EXPECT_EQ(w.prefs().getInt("ULW2"), 0);
    w.stepFrames(2);
    EXPECT_TRUE(buttons[2]->interactable) << "the map never shuts a button it opened";

    // Any index would do, since every load builds an empty scene. What matters is that the old map
    // goes, and the next one starts with its buttons shut and reads the stored 0.
    w.world().loadScene(2);
    w.stepFrames(1);
    open();
    EXPECT_EQ(enabled(), (Flags{false, true, false}));
    EXPECT_EQ(locksShown(), (Flags{false, false, true}));
}

struct LockCase {
    const char* world;
    int value;
    const char* key;
};

class LockControl : public ::testing::TestWithParam<LockCase> {};

// The key of world 2 starts at 1, so the row that writes 0 cannot pass on an untouched store. The
// row for world 10 checks that a number of two digits is kept whole in the key.
TEST_P(LockControl, WritesTheValueUnderTheWorldsKey) {
    menutest::MenuWorld w;
    w.prefs().setInt("ULW2", 1);
    auto& lock = w.create("Lock").addComponent<game::LockUnlockLevels>();
    lock.whichworld = GetParam().world;
    lock.onORoff = GetParam().value;
    lock.doit();
    EXPECT_EQ(w.prefs().getInt(GetParam().key), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Table, LockControl,
                         ::testing::Values(LockCase{"2", 0, "ULW2"}, LockCase{"3", 1, "ULW3"},
                                           LockCase{"10", 1, "ULW10"}),
                         harness::namedBy([](const LockCase& c) {
                             // Key and value together keep the names distinct: the rows become
                             // ULW2_0, ULW3_1 and ULW10_1.
                             return harness::caseName(c.key, c.value);
                         }));

}  // namespace
