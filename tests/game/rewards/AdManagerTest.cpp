/*
 * Drives the scene's ad wrapper against a test ad service in a world stepped by hand, and checks
 * which placement is shown and which log lines result. start() builds the tagged object, runs one
 * frame for its start-up and empties the log, so logged() returns what the test itself caused. A
 * test then calls the wrapper, steps past a delay or duration of the service, and reads both. The
 * last test covers a component that hides its panels and two buttons in its first frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/TestAdService.hpp"
#include "engine/ui/Button.hpp"
#include "game/rewards/AdManager.hpp"
#include "game/rewards/AdSpawner.hpp"
#include "game/rewards/Reward.hpp"
#include "harness/CaseNames.hpp"
#include "harness/SoundFixtures.hpp"

namespace gametest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Expected texts without their level; the tests put "debug: " or "warning: " in front, so a
// message written at the wrong level fails too.
constexpr const char* kNotRewarded = "This is not a rewarded Ad!";
constexpr const char* kFailed = "The ad did not finish due to an error.";
constexpr const char* kNotReady =
    "Rewarded video is not ready at the moment! Please try again later!";

// The scene's ad wrapper on the object tagged "AdManager", with the build's identifier set as
// the settings file gives it.
class AdManagerTest : public testing::Test {
protected:
    AdManagerTest() { game.ads().setConfiguredGameId("3498721"); }

    game::AdManager& start(const std::string& gameId = "", bool testMode = false) {
        engine::Object& object = game.world().createObject("AdManager");
        object.setTag("AdManager");
        auto& ads = object.addComponent<game::AdManager>();
        ads.GooglePlay_ID = gameId;
        ads.TestMode = testMode;
        game.stepFrames(1);
        // Drops whatever start-up wrote, so the expected lists hold just the lines from the calls
        // under test.
        game.log().clear();
        return ads;
    }

    // The debug and warning lines written since the start-up, as "debug: ..." / "warning: ...".
    std::vector<std::string> logged() const {
        std::vector<std::string> lines;
        for (const auto& entry : game.world().log().entries()) {
            // Levels other than Debug and Warning come out as "error: ", so an unexpected error
            // line breaks an exact list instead of being dropped.
            const char* level = entry.level == engine::LogLevel::Debug     ? "debug: "
                                : entry.level == engine::LogLevel::Warning ? "warning: "
                                                                           : "error: ";
            lines.push_back(level + entry.message);
        }
        return lines;
    }

    mutable harness::TestWorld game{harness::WorldSetup::sound()};
};

TEST_F(AdManagerTest, StartUpListensInitialisesWithTheBuildsIdentifierAndSetsHit) {
    game::AdManager& ads = start();

    EXPECT_TRUE(ads._hit);
    EXPECT_EQ(ads.GooglePlay_ID, "3498721");
    EXPECT_TRUE(game.ads().initialized());
    EXPECT_EQ(game.ads().gameId(), "3498721");
    EXPECT_FALSE(game.ads().testMode());
    EXPECT_EQ(ads.customID, "AdBoardAd");
    EXPECT_EQ(ads.myPlacementId, "rewardedVideo");
}

TEST_F(AdManagerTest, ASceneSetIdentifierAndTestModeReachTheService) {
    start("1234567", true);

    EXPECT_EQ(game.ads().gameId(), "1234567");
    EXPECT_TRUE(game.ads().testMode());
}

// Three seconds of frames leave the flag set, and five frames after it is cleared leave it clear,
// so the per-frame work must not touch it.
TEST_F(AdManagerTest, HitStaysSetUntilAChallengeClearsIt) {
    game::AdManager& ads = start();
    game.stepSeconds(3.0f);
    EXPECT_TRUE(ads._hit);

    ads._hit = false;
    game.stepFrames(5);

    EXPECT_FALSE(ads._hit);
}

TEST_F(AdManagerTest, DisplayVideoAdShowsTheAdBoardPlacementWithoutWaitingForReady) {
    game::AdManager& ads = start();
    // Guards the premise: one frame after start-up the placement is not ready, so the show below
    // cannot be due to readiness.
    ASSERT_FALSE(game.ads().isReady("AdBoardAd"));

    ads.DisplayVideoAd();

    EXPECT_TRUE(game.ads().showing());
    EXPECT_EQ(game.ads().placement(), "AdBoardAd");
}

TEST_F(AdManagerTest, AFinishedAdSaysItIsNotRewardedAndPaysNothing) {
    engine::Object& wallet = game.world().createObject("Wallet");
    wallet.setTag("RewardManager");
    game.prefs().setInt("Coinz", 40);
    game.prefs().setInt("OrangeSauce", 2);
    game::AdManager& ads = start();
    // Snapshot of the whole store after start-up; comparing the full entries catches a write to
    // any key, not just the two set above.
    const auto storeBefore = game.prefs().entries();

    ads.DisplayVideoAd();
    game.stepSeconds(engine::TestAdService::kDuration + 0.5f);

    EXPECT_FALSE(game.ads().showing());
    EXPECT_THAT(logged(), ElementsAre(std::string("debug: ") + kNotRewarded));
    EXPECT_EQ(game.prefs().entries(), storeBefore);
}

TEST_F(AdManagerTest, ASkippedAdWritesNothing) {
    game::AdManager& ads = start();
    ads.DisplayVideoAd();
    game.stepSeconds(engine::TestAdService::kSkipAfter + 0.1f);

    // The ASSERT stops the test if the skip is refused, since an empty log would then prove
    // nothing.
    ASSERT_TRUE(game.ads().skip());
    game.stepFrames(1);

    EXPECT_THAT(logged(), IsEmpty());
}

struct Finish {
    engine::ShowResult result;
    std::vector<std::string> lines;
};

class AdManagerFinish : public AdManagerTest, public testing::WithParamInterface<Finish> {};

TEST_P(AdManagerFinish, WritesTheLineOfItsResult) {
    game::AdManager& ads = start();

    // Calls the notice directly, without showing an ad, which covers the Failed result without
    // having to make the service fail.
    ads.onAdFinish("AdBoardAd", GetParam().result);

    EXPECT_EQ(logged(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Results, AdManagerFinish,
    testing::Values(Finish{engine::ShowResult::Failed, {std::string("warning: ") + kFailed}},
                    Finish{engine::ShowResult::Finished, {std::string("debug: ") + kNotRewarded}},
                    Finish{engine::ShowResult::Skipped, {}}),
    harness::namedBy([](const Finish& f) {
        return harness::caseName(engine::showResultName(f.result));
    }));

TEST_F(AdManagerTest, TheOtherNoticesDoNothing) {
    game::AdManager& ads = start();
    game.stepSeconds(engine::TestAdService::kReadyDelay + 0.1f);  // the service announces ready

    // These two notices are called by hand; the ready notice has already come from the service, so
    // the empty log covers the three.
    ads.onAdError("no fill");
    ads.onAdStart("AdBoardAd");

    EXPECT_THAT(logged(), IsEmpty());
}

TEST_F(AdManagerTest, ARewardedVideoThatIsNotReadySaysSoAndShowsNothing) {
    game::AdManager& ads = start();

    // Just the start-up frame has passed, so the video is not ready. Unlike DisplayVideoAd(), this
    // call checks readiness first.
    ads.ShowRewardedVideo();

    EXPECT_FALSE(game.ads().showing());
    EXPECT_THAT(logged(), ElementsAre(std::string("debug: ") + kNotReady));
}

TEST_F(AdManagerTest, AReadyRewardedVideoIsShownAndStillPaysNothing) {
    game::AdManager& ads = start();
    game.stepSeconds(engine::TestAdService::kReadyDelay + 0.1f);

    ads.ShowRewardedVideo();
    // Read while the ad is running. The rewarded placement does not change the finish line, which
    // is the same as for the ad-board ad.
    EXPECT_EQ(game.ads().placement(), "rewardedVideo");
    game.stepSeconds(engine::TestAdService::kDuration + 0.5f);

    EXPECT_THAT(logged(), ElementsAre(std::string("debug: ") + kNotRewarded));
}

TEST_F(AdManagerTest, TheInterstitialUsesTheServicesDefaultPlacement) {
    game::AdManager& ads = start();

    ads.DisplayInterstitialAD();

    EXPECT_EQ(game.ads().placement(), engine::TestAdService::kDefaultPlacement);
}

TEST_F(AdManagerTest, ARemovedWrapperHearsNoMoreNotices) {
    game::AdManager& ads = start();
    ads.DisplayVideoAd();

    // The wrapper goes while its ad is still running. The ad plays to its end without it, and a
    // wrapper that was still listening would write the finish line here.
    game.world().destroy(*game.find("AdManager"));
    game.stepSeconds(engine::TestAdService::kDuration + 0.5f);

    EXPECT_FALSE(game.ads().showing());
    EXPECT_THAT(logged(), IsEmpty());
}

TEST_F(AdManagerTest, EachScenesWrapperHearsOnlyWhileItsSceneIsLoaded) {
    start();
    game.world().destroy(*game.find("AdManager"));
    game.stepFrames(1);
    game::AdManager& next = start();

    next.DisplayVideoAd();
    game.stepSeconds(engine::TestAdService::kDuration + 0.5f);

    // Exactly one line is expected; two would mean that the removed wrapper was still listening.
    EXPECT_THAT(logged(), ElementsAre(std::string("debug: ") + kNotRewarded));
}

TEST(AdSpawnerTest, HidesEveryPanelThenBothAnswerButtonsAtStartUp) {
    harness::TestWorld game{harness::WorldSetup::sound()};
    engine::Object& holder = game.world().createObject("AdHolder");
    std::vector<engine::Object*> panels;
    for (const char* name : {"Panel1", "Panel2", "Panel3"}) {
        panels.push_back(&game.world().createObject(name, &holder.transform()));
    }
    engine::Object& yes = game.world().createObject("Yes");
    engine::Object& no = game.world().createObject("No");
    engine::Object& keep = game.world().createObject("Keep");
    auto& spawner = holder.addComponent<game::AdSpawner>();
    // The references are filled in before the first frame, since start-up goes through them then.
    for (engine::Object* panel : panels) spawner.adPanels.push_back(panel->ref());
    spawner.Yes = engine::refTo(&yes.addComponent<engine::Button>());
    spawner.No = engine::refTo(&no.addComponent<engine::Button>());

    game.stepFrames(1);

    for (engine::Object* panel : panels) EXPECT_FALSE(panel->activeSelf()) << panel->name();
    EXPECT_FALSE(yes.activeSelf());
    EXPECT_FALSE(no.activeSelf());
    // The holder must stay active: the spawner hides the listed panels themselves, not their
    // parent.
    EXPECT_TRUE(holder.activeSelf());
    EXPECT_TRUE(keep.activeSelf());
}

}  // namespace
}  // namespace gametest
