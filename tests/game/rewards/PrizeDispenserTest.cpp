/*
 * Checks what the prize dispenser credits, shows and plays, and how prize bubbles rise and pop.
 * PrizePay builds a scene whose templates have distinct names, so a copy found in the world tells
 * which prize was paid; label copies hang under one object, which keeps them in order. Tests call
 * a payout, compare the wallet before and after, then step time to reach announcements that wait
 * in scaled seconds. PrizeChoosers repeats the random draws for several seeds and matches the
 * drawn number with the bubble. PrizeBubbles reuses the scene but moves bubbles it makes itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Text.hpp"
#include "game/rewards/PrizeBubbleMovement.hpp"
#include "game/rewards/PrizeDispenser.hpp"
#include "game/rewards/Reward.hpp"
#include "game/rewards/RewardsComponents.hpp"
#include "harness/CaseNames.hpp"
#include "harness/GameFixtures.hpp"
#include "harness/TestWorld.hpp"

namespace {

using game::PrizeDispenser;

struct Wallet {
    int coins = 0, red = 0, green = 0, blue = 0, yellow = 0, orange = 0;
};

// The dispenser of a play scene with named bubble, burst and label templates, so that every
// copy tells which prize it announces.
class PrizePay : public ::testing::Test {
protected:
    harness::TestWorld w{harness::WorldSetup::play()};
    PrizeDispenser* pd = nullptr;
    game::Reward* wallet = nullptr;
    engine::Object* labels = nullptr;

    // This initialiser replaces the default written at the member, so the seed passed here is the
    // one in force.
    explicit PrizePay(std::uint64_t seed = 1) : w(harness::WorldSetup::play().seeded(seed)) {}

    void SetUp() override {
        w.registerGroupOnce("PrizeDispenser", &game::registerRewardsComponents);
        w.registerOnce<engine::AudioSource>("AudioSource");
        w.registerOnce<engine::Text>("Text");
        w.soundManager(harness::GameFixtures::SoundManagerShape::clicksOnly());

        wallet = &harness::GameFixtures::wallet(w.world());

        engine::Object& dispenser = w.create("PrizeDispenser");
        dispenser.setTag("PrizeDispenser");
        dispenser.addComponent<engine::AudioSource>();
        pd = &dispenser.addComponent<PrizeDispenser>();
        // A copy of MT1 is called "MT1(Clone)", so both the list and the position picked can be
        // read from its name. The top list gets six entries because the world unlock announces
        // itself with TT5.
        for (int i = 0; i < 3; ++i) {
            pd->LTPrizes.push_back(templ("LT" + std::to_string(i)));
            pd->MTPrizes.push_back(templ("MT" + std::to_string(i)));
            pd->emitter.push_back(templ("Burst" + std::to_string(i)));
        }
        for (int i = 0; i < 6; ++i) pd->TTPrizes.push_back(templ("TT" + std::to_string(i)));
        engine::Object& label = w.world().createTemplate("PrizeLabel");
        label.addComponent<engine::Text>();
        pd->prizevalue = engine::Template{label.ref(), "PrizeLabel"};
        for (const char* clip :
             {"spawn", "redsauce", "greensauce", "bubblespopping", "bluesauce", "yellowsauce"}) {
            clipField(clip) = w.clip(clip);
        }
        engine::Object& spot = w.create("PrizeSpot");
        spot.transform().setPosition({0.0f, -2.0f});
        pd->Spawnpoint = spot.ref();
        labels = &w.create("LabelSpot");
        labels->transform().setPosition({1.0f, 3.0f});
        labels->transform().setRotation(15.0f);
        pd->spawnpoint2 = labels->ref();
        // Runs start-up with the fields filled in, then forgets any sound from it, so sounds()
        // begins with the payout.
        w.stepFrames(1);
        w.clearPlayed();
    }

    // Returns a reference to the dispenser's field, so SetUp can assign through it. A name that
    // matches none of the comparisons ends at bubblespopping, so a mistyped one would overwrite
    // that clip without an error.
    std::shared_ptr<const engine::AudioClip>& clipField(const std::string& name) {
        if (name == "spawn") return pd->spawn;
        if (name == "redsauce") return pd->redsauce;
        if (name == "greensauce") return pd->greensauce;
        if (name == "bluesauce") return pd->bluesauce;
        if (name == "yellowsauce") return pd->yellowsauce;
        return pd->bubblespopping;
    }

    engine::Template templ(const std::string& name) {
        return engine::Template{w.world().createTemplate(name).ref(), name};
    }

    Wallet counts() const {
        // The order must follow the members of Wallet, since values are matched by position;
        // SauceBottlez is the red count. Swapping two lines would still compile.
        return {wallet->Coinz,
                wallet->SauceBottlez,
                wallet->greenSauceBottles,
                wallet->bluesauceBottles,
                wallet->yellowsauceBottles,
                wallet->orangesauceBottles};
    }
    // The texts of the label copies shown so far, in order.
    std::vector<std::string> shownLabels() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < labels->transform().childCount(); ++i) {
            // Reads the copy, not the template, so a label keeps what it said when it was made
            // even after a later payout changes the template.
            out.push_back(labels->transform().child(i).object().getComponent<engine::Text>()->text);
        }
        return out;
    }
    int count(const std::string& name) {
        int n = 0;
        w.world().forEachObject([&](engine::Object& o) {
            if (o.name() == name) ++n;
        });
        return n;
    }
    // The bubbles and bursts copied so far.
    std::multiset<std::string> copies() {
        std::multiset<std::string> out;
        w.world().forEachObject([&](engine::Object& o) {
            const std::string& n = o.name();
            // Labels are left out because shownLabels() covers them; the multiset keeps repeats,
            // such as two copies of one burst.
            if (n.ends_with("(Clone)") && n != "PrizeLabel(Clone)") out.insert(n);
        });
        return out;
    }
    std::vector<std::string> sounds() const { return w.clipsPlayedBy("PrizeDispenser"); }
};

// One payout and its immediate effects. The coin bounds are inclusive, and 0, 0 for bottle prizes;
// the four colours are increases, not totals.
struct PayoutCase {
    const char* name;
    void (PrizeDispenser::*operation)();
    int coinsLow, coinsHigh;
    int red, green, blue, yellow;
    const char* label;  // "" for a coin label
    const char* bubble;
    const char* burst;
    const char* firstClip;
};

class PrizePayouts : public PrizePay, public ::testing::WithParamInterface<PayoutCase> {};

TEST_P(PrizePayouts, CreditAnnounceAndSound) {
    const PayoutCase c = GetParam();
    const Wallet before = counts();
    std::invoke(c.operation, *pd);
    const Wallet after = counts();

    const int paid = after.coins - before.coins;
    EXPECT_GE(paid, c.coinsLow);
    EXPECT_LE(paid, c.coinsHigh);
    EXPECT_EQ(after.red - before.red, c.red);
    EXPECT_EQ(after.green - before.green, c.green);
    EXPECT_EQ(after.blue - before.blue, c.blue);
    EXPECT_EQ(after.yellow - before.yellow, c.yellow);
    EXPECT_EQ(after.orange, before.orange) << "orange is never a prize";
    // A null result shows that the key is absent, which reading a 0 would not.
    EXPECT_EQ(w.prefs().find("Coinz"), nullptr) << "nothing is written until a save point";

    // Coin amounts are random within the row's range, so the expected label is built from what the
    // wallet gained. If winLTPrize() adds 173, that lies within 150 to 199 and the label must be
    // "+173!".
    const std::string label = *c.label ? c.label : "+" + std::to_string(paid) + "!";
    ASSERT_EQ(shownLabels(), std::vector<std::string>{label});
    const engine::Object& copy = labels->transform().child(0).object();
    EXPECT_EQ(copy.transform().position(), (engine::Vec2{1.0f, 3.0f}));
    EXPECT_FLOAT_EQ(copy.transform().rotation(), 15.0f);

    EXPECT_EQ(copies(), (std::multiset<std::string>{std::string(c.bubble) + "(Clone)",
                                                    std::string(c.burst) + "(Clone)"}));
    w.world().forEachObject([&](engine::Object& o) {
        if (o.name() == std::string(c.bubble) + "(Clone)") {
            EXPECT_EQ(o.transform().position(), (engine::Vec2{0.0f, -2.0f}));
        }
    });
    EXPECT_EQ(sounds(), (std::vector<std::string>{c.firstClip, "bubblespopping"}));
}

using P = PrizeDispenser;
// Packs list the first of their two bottles as label and clip, although both are credited:
// winTT2packSauce4 adds one blue and one yellow but first shows "+ 1 BlueSauce!". Jackpot and
// levelunlock have equal rows because their immediate effects match; what follows later has tests
// of its own.
INSTANTIATE_TEST_SUITE_P(
    Table, PrizePayouts,
    ::testing::Values(PayoutCase{"winLTPrize", &P::winLTPrize, 150, 199, 0, 0, 0, 0, "", "LT0",
                                 "Burst0", "spawn"},
                      PayoutCase{"winRedSauce", &P::winRedSauce, 0, 0, 1, 0, 0, 0, "+ 1 RedSauce!",
                                 "LT1", "Burst0", "redsauce"},
                      PayoutCase{"winGreenSauce", &P::winGreenSauce, 0, 0, 0, 1, 0, 0,
                                 "+ 1 GreenSauce!", "LT2", "Burst0", "greensauce"},
                      PayoutCase{"winMTPrize", &P::winMTPrize, 250, 349, 0, 0, 0, 0, "", "MT0",
                                 "Burst1", "spawn"},
                      PayoutCase{"win2packsauce1", &P::win2packsauce1, 0, 0, 1, 1, 0, 0,
                                 "+ 1 RedSauce!", "MT1", "Burst1", "redsauce"},
                      PayoutCase{"win2packsauce2", &P::win2packsauce2, 0, 0, 1, 0, 1, 0,
                                 "+ 1 RedSauce!", "MT2", "Burst1", "redsauce"},
                      PayoutCase{"winTTPrize", &P::winTTPrize, 400, 499, 0, 0, 0, 0, "", "TT0",
                                 "Burst2", "spawn"},
                      PayoutCase{"winTT2packSauce1", &P::winTT2packSauce1, 0, 0, 1, 1, 0, 0,
                                 "+ 1 RedSauce!", "TT1", "Burst2", "redsauce"},
                      PayoutCase{"winTT2packSauce2", &P::winTT2packSauce2, 0, 0, 1, 0, 1, 0,
                                 "+ 1 RedSauce!", "TT2", "Burst2", "redsauce"},
                      PayoutCase{"winTT2packSauce3", &P::winTT2packSauce3, 0, 0, 1, 0, 0, 1,
                                 "+ 1 RedSauce!", "TT3", "Burst2", "redsauce"},
                      PayoutCase{"winTT2packSauce4", &P::winTT2packSauce4, 0, 0, 0, 0, 1, 1,
                                 "+ 1 BlueSauce!", "TT4", "Burst2", "bluesauce"},
                      PayoutCase{"Jackpot", &P::Jackpot, 500, 599, 0, 0, 0, 0, "", "TT0", "Burst2",
                                 "spawn"},
                      PayoutCase{"levelunlock", &P::levelunlock, 500, 599, 0, 0, 0, 0, "", "TT0",
                                 "Burst2", "spawn"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrizePay, CoinAmountsAreKeptPerTier) {
    pd->winLTPrize();
    pd->winMTPrize();
    pd->winTTPrize();
    pd->Jackpot();
    // The wallet began at 0, so the balance is the sum of the four amounts. If two tiers shared a
    // field, the later payout would overwrite the earlier amount and the sum would no longer
    // match. No frame is stepped, so the jackpot's follow-up prize cannot add coins.
    EXPECT_EQ(wallet->Coinz, pd->LTRange + pd->MTRange + pd->TTRange + pd->JPRange);
    EXPECT_EQ(shownLabels()[1], "+" + std::to_string(pd->MTRange) + "!");
}

// A pack and what it announces second. winTT2packSauce1 has no row because a third announcement
// follows, which would break the final count of two.
struct SecondBottleCase {
    const char* name;
    void (PrizeDispenser::*operation)();
    const char* secondLabel;
    const char* secondClip;
};

class PrizeSecondBottle : public PrizePay,
                          public ::testing::WithParamInterface<SecondBottleCase> {};

TEST_P(PrizeSecondBottle, IsAnnouncedEightTenthsOfAScaledSecondLater) {
    const SecondBottleCase c = GetParam();
    w.world().setTimeScale(2.0f);
    std::invoke(c.operation, *pd);
    const Wallet credited = counts();
    // At scale 2 this step ends at 0.76 scaled seconds, before the 0.8 is reached. The next one
    // ends at 0.43 real or 0.86 scaled seconds, so the second label is there.
    w.stepSeconds(0.38f);
    EXPECT_EQ(shownLabels().size(), 1u);
    w.stepSeconds(0.05f);
    ASSERT_EQ(shownLabels().size(), 2u) << "0.8 scaled seconds is 0.4 real seconds at scale 2";
    EXPECT_EQ(shownLabels()[1], c.secondLabel);
    EXPECT_EQ(sounds().back(), c.secondClip);
    EXPECT_EQ(counts().red, credited.red) << "both bottles were credited at once";
    EXPECT_EQ(counts().coins, credited.coins);
    w.stepSeconds(3.0f);
    EXPECT_EQ(shownLabels().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrizeSecondBottle,
    ::testing::Values(
        SecondBottleCase{"win2packsauce1", &P::win2packsauce1, "+ 1 GreenSauce!", "greensauce"},
        SecondBottleCase{"win2packsauce2", &P::win2packsauce2, "+ 1 BlueSauce!", "bluesauce"},
        SecondBottleCase{"winTT2packSauce2", &P::winTT2packSauce2, "+ 1 BlueSauce!", "bluesauce"},
        SecondBottleCase{"winTT2packSauce3", &P::winTT2packSauce3, "+ 1 YellowSauce!",
                         "yellowsauce"},
        SecondBottleCase{"winTT2packSauce4", &P::winTT2packSauce4, "+ 1 YellowSauce!",
                         "yellowsauce"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrizePay, TheFirstTopPackAddsFiftyCoinsAfterOnePointSixScaledSeconds) {
    pd->winTT2packSauce1();
    EXPECT_EQ(wallet->SauceBottlez, 1);
    EXPECT_EQ(wallet->greenSauceBottles, 1);
    // The bottles are credited at once, but the coins wait for the third announcement: still 0 at
    // 1.5 seconds, 50 at 1.65.
    EXPECT_EQ(wallet->Coinz, 0);
    w.stepSeconds(1.5f);
    EXPECT_EQ(wallet->Coinz, 0);
    w.stepSeconds(0.15f);
    EXPECT_EQ(wallet->Coinz, 50);
    EXPECT_EQ(shownLabels(),
              (std::vector<std::string>{"+ 1 RedSauce!", "+ 1 GreenSauce!", "+ 50 !"}));
    // The first announcement plays a prize clip and the burst, the later two a single clip each,
    // hence four sounds for three labels.
    EXPECT_EQ(sounds(),
              (std::vector<std::string>{"redsauce", "bubblespopping", "greensauce", "spawn"}));
}

TEST_F(PrizePay, WaitsStandStillWhileTheGameIsStopped) {
    w.world().setTimeScale(0.0f);
    pd->Jackpot();
    const int afterJackpot = wallet->Coinz;
    // Ten seconds at scale 0 must not count toward the wait of 4. After the restart, 3.9 seconds
    // still show two copies and 4.1 show four.
    w.stepSeconds(10.0f);
    EXPECT_EQ(copies().size(), 2u) << "only the jackpot's own bubble and burst";
    EXPECT_EQ(wallet->Coinz, afterJackpot);

    w.world().setTimeScale(1.0f);
    w.stepSeconds(3.9f);
    EXPECT_EQ(copies().size(), 2u);
    w.stepSeconds(0.2f);
    EXPECT_EQ(copies().size(), 4u) << "a top-tier prize 4 running seconds later";
}

TEST_F(PrizePay, AWorldUnlockAnnouncesTheNewWorldAtEightAndTwelveSeconds) {
    pd->levelunlock();
    const int jackpot = pd->JPRange;
    EXPECT_EQ(wallet->Coinz, jackpot);
    w.stepSeconds(4.05f);
    // The prize at four seconds is drawn at random. A top-tier one copies Burst2, a draw of 0
    // falls to the middle tier and copies Burst1, so with the unlock's own Burst2 the sum is 2
    // either way.
    EXPECT_EQ(count("Burst2(Clone)") + count("Burst1(Clone)"), 2) << "a top-tier prize at 4 s";
    // The number of labels so far is the index of the next one. This relies on the drawn prize
    // having no second announcement, as a pack's second bottle would take that index; another seed
    // can change the draw.
    const std::size_t labelsAtFour = shownLabels().size();
    // Now at 7.95 seconds, just before the announcement at 8; the next step ends at 8.05.
    w.stepSeconds(3.9f);
    EXPECT_EQ(count("TT5(Clone)"), 0);
    w.stepSeconds(0.1f);
    EXPECT_EQ(count("TT5(Clone)"), 1);
    EXPECT_EQ(shownLabels().at(labelsAtFour), "New World Unlocked!");
    EXPECT_EQ(sounds().back(), "bubblespopping");
    w.stepSeconds(4.0f);
    EXPECT_EQ(shownLabels().back(), "World Replay Will Be Faster!!!");
    // The text at twelve seconds comes without a second bubble.
    EXPECT_EQ(count("TT5(Clone)"), 1);
}

// The label template is shared: a payout between a pack and its second announcement replaces
// the text the waiting routine will show.
TEST_F(PrizePay, OverlappingPayoutsShareTheLabel) {
    pd->win2packsauce1();
    // The pack waits until 0.8 seconds. The coin payout at 0.4 overwrites its text, so at 0.85 the
    // pack's second copy shows the coins instead of "+ 1 GreenSauce!".
    w.stepSeconds(0.4f);
    pd->winLTPrize();
    const std::string coins = "+" + std::to_string(pd->LTRange) + "!";
    w.stepSeconds(0.45f);
    EXPECT_EQ(shownLabels(), (std::vector<std::string>{"+ 1 RedSauce!", coins, coins}));
    EXPECT_EQ(wallet->SauceBottlez, 1);
    EXPECT_EQ(wallet->greenSauceBottles, 1);
    EXPECT_EQ(wallet->Coinz, pd->LTRange);
}

TEST_F(PrizePay, TwoPacksAtOnceBothFinish) {
    pd->win2packsauce2();
    pd->winTT2packSauce3();
    w.stepSeconds(0.85f);
    // Both packs put their second text into the shared label before they wait, and the later call
    // wrote yellow last. So both show yellow, though the first pack's second bottle is blue; the
    // counts below are unaffected.
    EXPECT_EQ(shownLabels(), (std::vector<std::string>{"+ 1 RedSauce!", "+ 1 RedSauce!",
                                                       "+ 1 YellowSauce!", "+ 1 YellowSauce!"}));
    EXPECT_EQ(wallet->SauceBottlez, 2);
    EXPECT_EQ(wallet->bluesauceBottles, 1);
    EXPECT_EQ(wallet->yellowsauceBottles, 1);
}

// What each draw pays, read from the bubble it copies.
class PrizeChoosers : public PrizePay, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    PrizeChoosers() : PrizePay(GetParam()) {}

    std::string newBubble(const std::multiset<std::string>& before) {
        std::string found;
        for (const auto& name : copies()) {
            // Compares how often a name occurs, not whether it does, because earlier copies stay
            // in the world: with two "LT0(Clone)" before and three after, LT0 is the new one. The
            // result is empty if no bubble was added.
            if (!name.starts_with("Burst") && before.count(name) < copies().count(name))
                found = name;
        }
        return found;
    }
};

TEST_P(PrizeChoosers, LowTierNeverEndsWithoutAPrize) {
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        const auto before = copies();
        pd->chooseRandomLTPrize();
        ASSERT_GE(pd->dice, 1);
        // Indexed by the final draw. Entry 0 is a filler for a number that must not remain after
        // the call; the ASSERT above stops the test before it is used.
        const std::string expected[] = {"", "LT0(Clone)", "LT1(Clone)", "LT2(Clone)"};
        EXPECT_EQ(newBubble(before), expected[pd->dice]);
        // A prize adds one bubble and one burst.
        EXPECT_EQ(copies().size(), before.size() + 2) << "exactly one prize per call";
        seen.insert(pd->dice);
    }
    // Forty draws must bring up each number; a shorter loop or another seed could miss one.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_P(PrizeChoosers, MiddleTierMapsItsFiveDraws) {
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        const auto before = copies();
        pd->chooseRandomMTPrize();
        // Draws 0 and 1 pay MT0, 2 and 3 pay MT1, and 4 alone pays MT2.
        const std::string expected[] = {"MT0(Clone)", "MT0(Clone)", "MT1(Clone)", "MT1(Clone)",
                                        "MT2(Clone)"};
        EXPECT_EQ(newBubble(before), expected[pd->dice2]);
        seen.insert(pd->dice2);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_P(PrizeChoosers, TopTierDrawOfZeroPaysAMiddleTierPrize) {
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        const auto before = copies();
        const int coins = wallet->Coinz;
        pd->chooseRandomTTPrize();
        const std::string bubble = newBubble(before);
        if (pd->dice3 == 0) {
            EXPECT_TRUE(bubble.starts_with("MT")) << bubble;
            // MT0 is the middle tier's coin prize, so its range applies here, not the top tier's
            // 400 to 499.
            if (bubble == "MT0(Clone)") {
                EXPECT_GE(wallet->Coinz - coins, 250);
                EXPECT_LE(wallet->Coinz - coins, 349);
            }
        } else {
            // The draw is one above the template's index: 1 pays TT0 and 5 pays TT4, which leaves
            // TT5 to the world unlock.
            EXPECT_EQ(bubble, "TT" + std::to_string(pd->dice3 - 1) + "(Clone)");
        }
        seen.insert(pd->dice3);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, PrizeChoosers, ::testing::Values(1u, 7u, 2024u),
                         harness::namedBy([](std::uint64_t seed) {
                             return harness::caseName("seed", seed);
                         }));

class PrizeBubbles : public PrizePay {};

TEST_F(PrizeBubbles, RiseAndPopAboveFive) {
    engine::Object& bubble = w.create("LT0(Clone)");
    bubble.transform().setPosition({2.0f, 3.0f});
    auto& rise = bubble.addComponent<game::PrizeBubbleMovement>();
    rise.moveSpeed = 2.0f;
    // Half a second at speed 2 lifts the bubble from 3 to 4, with a tolerance for the frame steps.
    // After 1.1 seconds in total it would stand at 5.2, above the limit of 5, so it is gone and
    // has popped.
    w.stepSeconds(0.5f);
    EXPECT_NEAR(bubble.transform().position().y, 4.0f, 0.05f);
    EXPECT_FLOAT_EQ(bubble.transform().position().x, 2.0f);
    EXPECT_TRUE(w.clipsPlayedBy("SoundManager").empty());
    w.stepSeconds(0.6f);
    EXPECT_EQ(w.find("LT0(Clone)"), nullptr);
    EXPECT_EQ(w.clipsPlayedBy("SoundManager"), std::vector<std::string>{"pop"});
}

TEST_F(PrizeBubbles, ACopyAboveFivePopsInItsFirstFrameOnce) {
    engine::Object& bubble = w.create("TT5(Clone)");
    bubble.transform().setPosition({0.0f, 6.0f});
    bubble.addComponent<game::PrizeBubbleMovement>();
    w.stepFrames(1);
    EXPECT_EQ(w.find("TT5(Clone)"), nullptr);
    // Further frames show that the pop is not repeated once the bubble is gone.
    w.stepFrames(3);
    EXPECT_EQ(w.clipsPlayedBy("SoundManager"), std::vector<std::string>{"pop"});
}

TEST_F(PrizeBubbles, StandStillWhilePaused) {
    engine::Object& bubble = w.create("MT1(Clone)");
    // Just below the limit of 5, so movement during the pause would change the height or remove
    // the bubble.
    bubble.transform().setPosition({0.0f, 4.9f});
    bubble.addComponent<game::PrizeBubbleMovement>();
    w.world().setTimeScale(0.0f);
    w.stepSeconds(2.0f);
    EXPECT_FLOAT_EQ(bubble.transform().position().y, 4.9f);
}

}  // namespace
