/*
 * Tests the challenge screens by building their objects in a test world, calling the components'
 * operations directly and stepping frames. Most of the state checked passes through the
 * preferences: "<World>challenge" holds the chosen number, "<World>Challenge<n>" the completion
 * flag of challenge n, "<World>Bonus" the bonus unlock and "ULW<n>" the unlock of world n.
 * Operations act at once, while marks, greying and unlocks follow on a later step, so many tests
 * write a key, step, then look at the buttons. The Board fixture serves the boards, bonus and
 * completion marks; Canvas serves the screen that holds the world panels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiRegistration.hpp"
#include "game/challenges/BonusButton.hpp"
#include "game/challenges/ChallengeDoneMark.hpp"
#include "game/challenges/ChallengesCanvasController.hpp"
#include "game/challenges/ChallengesComponents.hpp"
#include "game/challenges/SetResetChalleng.hpp"
#include "game/challenges/worldchallenges.hpp"
#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace {

using game::worldchallenges;

// One world's board as the scene lays it out: a panel holding a page and the information panel
// (with a label per challenge and the accept and decline buttons), and the challenge buttons.
struct BoardParts {
    // Plain pointers to objects made through the fixture's world, so a BoardParts is of use only
    // within its own test. The position in buttons and labels is the challenge number, counted
    // from 0.
    worldchallenges* board = nullptr;
    engine::Object* panel = nullptr;
    engine::Object* info = nullptr;
    std::vector<engine::Button*> buttons;
    std::vector<engine::Text*> labels;
};

class Board : public ::testing::Test {
protected:
    harness::TestWorld w;

    // Registration stands in the constructor so that it comes before any component that a test or
    // a derived fixture adds.
    Board() {
        w.registerGroupOnce("Button", &engine::registerUiComponents);
        w.registerGroupOnce("worldchallenges", &game::registerChallengesComponents);
    }

    // Builds one board and wires its references by hand. The world name is the prefix of the
    // preference keys, so two boards of the same name share their choice and flags. There are 23
    // labels whatever the button count: with 21 buttons, numbers 21 and 22 have a label but no
    // button.
    BoardParts board(const std::string& world, int buttons) {
        BoardParts parts;
        parts.panel = &w.create(world + "Panel");
        parts.panel->addComponent<engine::RectTransform>();
        w.create("Page", &parts.panel->transform()).addComponent<engine::RectTransform>();
        parts.info = &w.create("Info", &parts.panel->transform());
        auto& infoRect = parts.info->addComponent<engine::RectTransform>();
        // Made after Info, so at first this page is the last child. front() can return "Info" only
        // once a click has moved the panel.
        w.create("OtherPage", &parts.panel->transform()).addComponent<engine::RectTransform>();
        for (int n = 0; n < 23; ++n) {
            parts.labels.push_back(&w.create("About" + std::to_string(n), &parts.info->transform())
                                        .addComponent<engine::Text>());
        }
        auto& accept = w.create("Accept", &parts.info->transform()).addComponent<engine::Button>();
        auto& decline =
            w.create("Decline", &parts.info->transform()).addComponent<engine::Button>();
        for (int n = 0; n < buttons; ++n) {
            parts.buttons.push_back(
                &w.create(world + "Button" + std::to_string(n)).addComponent<engine::Button>());
        }
        auto& b = w.create(world + "Board").addComponent<worldchallenges>();
        b.world = world;
        b.accept = engine::refTo(&accept);
        b.decline = engine::refTo(&decline);
        // The order matters: the board finds a challenge's button and label by position, so entry
        // 7 of either list has to belong to challenge 7.
        for (engine::Button* button : parts.buttons) b._cb.push_back(engine::refTo(button));
        for (engine::Text* label : parts.labels) b._ct.push_back(engine::refTo(label));
        b.infoPanel = engine::refTo(&infoRect);
        parts.board = &b;
        return parts;
    }

    BoardParts garden(int buttons = 23) { return board("Garden", buttons); }

    // The challenges whose buttons show the selected look.
    static std::vector<int> selected(const BoardParts& parts) {
        std::vector<int> numbers;
        for (std::size_t n = 0; n < parts.buttons.size(); ++n) {
            if (parts.buttons[n]->selected) numbers.push_back(int(n));
        }
        return numbers;
    }

    static std::vector<int> greyed(const BoardParts& parts) {
        std::vector<int> numbers;
        for (std::size_t n = 0; n < parts.buttons.size(); ++n) {
            if (!parts.buttons[n]->interactable) numbers.push_back(int(n));
        }
        return numbers;
    }

    static std::vector<int> shownLabels(const BoardParts& parts) {
        std::vector<int> numbers;
        for (std::size_t n = 0; n < parts.labels.size(); ++n) {
            if (parts.labels[n]->object().activeSelf()) numbers.push_back(int(n));
        }
        return numbers;
    }

    // Looks at each object's own flag, not at whether a parent hides it. The panel, accept and
    // decline must therefore each have been switched on.
    static bool infoShown(const BoardParts& parts) {
        return parts.info->activeSelf() && parts.board->accept->object().activeSelf() &&
               parts.board->decline->object().activeSelf();
    }

    // Stricter than the opposite of infoShown(): panel, both buttons and every label must be off
    // by their own flags. A board that has only started doesn't meet this, since accept is still
    // on then.
    static bool infoHidden(const BoardParts& parts) {
        return !parts.info->activeSelf() && !parts.board->accept->object().activeSelf() &&
               !parts.board->decline->object().activeSelf() && shownLabels(parts).empty();
    }

    // Later siblings are drawn over earlier ones, so the last child is the one in front. The panel
    // must have at least one child.
    static std::string front(const BoardParts& parts) {
        const engine::Transform& t = parts.panel->transform();
        return t.child(t.childCount() - 1).object().name();
    }

    // A key that was never written reads as 0, so the tests can't tell "nothing stored" from a
    // stored 0, and the board treats them alike.
    int stored(const char* key) { return w.prefs().getInt(key); }
};

// The stored choice a board meets at start-up, and the button it marks for it in every frame.
struct StartCase {
    int stored;
    std::vector<int> selected;
};

class BoardStart : public Board, public ::testing::WithParamInterface<StartCase> {};

TEST_P(BoardStart, MarksTheButtonOfTheStoredChoiceOrNoneAndKeepsGreying) {
    // Both keys are written before the first step, as if left by an earlier session. Challenge 4,
    // and 9 further down, are the stored choice in none of the cases, so a greyed button can't be
    // mistaken for an effect of the choice.
    w.prefs().setInt("Gardenchallenge", GetParam().stored);
    w.prefs().setInt("GardenChallenge4", 1);
    BoardParts parts = garden();
    w.step();
    EXPECT_EQ(selected(parts), GetParam().selected);
    // The stored number is kept as it is even when no button has it: 50 and -1 stay 50 and -1 and
    // are not brought into range.
    EXPECT_EQ(parts.board->_switch, GetParam().stored);
    EXPECT_EQ(greyed(parts), std::vector<int>{4});
    EXPECT_FALSE(parts.info->activeSelf());
    EXPECT_TRUE(shownLabels(parts).empty());
    EXPECT_TRUE(parts.board->accept->object().activeSelf()) << "the buttons keep their state";

    // Greying goes on in later frames whatever the choice.
    w.prefs().setInt("GardenChallenge9", 1);
    w.step(2);
    EXPECT_EQ(greyed(parts), (std::vector<int>{4, 9}));
    EXPECT_EQ(selected(parts), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, BoardStart,
    ::testing::Values(StartCase{0, {0}}, StartCase{7, {7}}, StartCase{21, {21}},
                      StartCase{22, {22}},
                      // The bonus challenge has no button on a board of 23: none is marked.
                      StartCase{50, {}}, StartCase{23, {}}, StartCase{-1, {}}),
    [](const auto& info) { return harness::caseName("stored", info.param.stored); });

TEST_F(Board, ABoardWithoutTheBonusEntryMarksNoneForIt) {
    // With 21 buttons the numbers run from 0 to 20, so 22 lies past the end and must mark nothing.
    // click20 then tries the last valid position.
    w.prefs().setInt("Tundrachallenge", 22);
    BoardParts parts = board("Tundra", 21);
    w.step();
    EXPECT_TRUE(selected(parts).empty());
    parts.board->click20();
    w.step();
    EXPECT_EQ(selected(parts), std::vector<int>{20});
}

TEST_F(Board, AClickStoresTheChoiceAtOnceAndOpensItsDescription) {
    w.prefs().setInt("Gardenchallenge", 5);
    BoardParts parts = garden();
    w.step();
    parts.board->click7();
    // No step lies between the click and this check, so the click itself has to write the
    // preference. The button's mark is looked at only after the step below.
    EXPECT_EQ(stored("Gardenchallenge"), 7) << "stored before the player accepts";
    EXPECT_TRUE(infoShown(parts));
    EXPECT_EQ(shownLabels(parts), std::vector<int>{7});
    EXPECT_EQ(front(parts), "Info");
    w.step();
    EXPECT_EQ(selected(parts), std::vector<int>{7}) << "5 lost its mark";

    parts.board->chooseyes();
    EXPECT_TRUE(infoHidden(parts));
    EXPECT_EQ(stored("Gardenchallenge"), 7) << "accepting only closes the panel";
    w.step();
    EXPECT_EQ(selected(parts), std::vector<int>{7});
}

TEST_F(Board, DecliningLeavesNoChoiceAtAllNotTheOneBefore) {
    w.prefs().setInt("Gardenchallenge", 5);
    BoardParts parts = garden();
    w.step();
    parts.board->click7();
    parts.board->choosenevermind();
    // The choice before was 5 and the click made it 7. Declining writes 0 and doesn't bring the 5
    // back.
    EXPECT_EQ(stored("Gardenchallenge"), 0);
    EXPECT_EQ(parts.board->_switch, 0);
    EXPECT_TRUE(infoHidden(parts));
    w.step();
    // Button 0 is the one marked when nothing is chosen; the click operations start at 1.
    EXPECT_EQ(selected(parts), std::vector<int>{0});
}

TEST_F(Board, EveryClickStoresItsOwnNumberAndShowsItsOwnLabel) {
    BoardParts parts = garden();
    w.step();
    // The position gives the expected number: entry i must store i + 1. click1 at index 0 stores
    // 1, and clickBONUS at index 21 stores 22, the last of the 23 buttons. An operation put in
    // another place would fail the loop.
    const std::vector<void (worldchallenges::*)()> clicks{
        &worldchallenges::click1,    &worldchallenges::click2,  &worldchallenges::click3,
        &worldchallenges::click4,    &worldchallenges::click5,  &worldchallenges::click6,
        &worldchallenges::click7,    &worldchallenges::click8,  &worldchallenges::click9,
        &worldchallenges::click10,   &worldchallenges::click11, &worldchallenges::click12,
        &worldchallenges::click13,   &worldchallenges::click14, &worldchallenges::click15,
        &worldchallenges::click16,   &worldchallenges::click17, &worldchallenges::click18,
        &worldchallenges::click19,   &worldchallenges::click20, &worldchallenges::click21,
        &worldchallenges::clickBONUS};
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const int n = int(i) + 1;
        (parts.board->*clicks[i])();
        // The panel is never closed between clicks, so each click has to hide the label of the one
        // before by itself.
        EXPECT_EQ(stored("Gardenchallenge"), n);
        EXPECT_EQ(shownLabels(parts), std::vector<int>{n}) << "the previous label is hidden";
        w.step();
        EXPECT_EQ(selected(parts), std::vector<int>{n});
    }
}

TEST_F(Board, ReopeningBringsTheInformationPanelInFrontOfAPageMovedSince) {
    BoardParts parts = garden();
    w.step();
    parts.board->click3();
    parts.board->chooseyes();
    // The click moved Info to the end, which leaves the order Page, OtherPage, Info. Child 0 is
    // therefore still Page, and moving it last covers the information panel again, as turning to a
    // page would.
    parts.panel->transform()
        .child(0)
        .object()
        .getComponent<engine::RectTransform>()
        ->setAsLastSibling();
    EXPECT_EQ(front(parts), "Page");
    parts.board->click4();
    EXPECT_EQ(front(parts), "Info");
}

TEST_F(Board, CompletedChallengesAreGreyedOnTheNextFrameAndOpenAgainWhenReset) {
    BoardParts parts = garden();
    w.step();
    EXPECT_TRUE(greyed(parts).empty());
    // The completion key is upper-case C; the lower-case one is the active choice.
    w.prefs().setInt("GardenChallenge12", 1);
    w.prefs().setInt("GardenChallenge22", 1);
    w.prefs().setInt("Gardenchallenge", 12);
    // Writing a flag changes no button by itself; the board reads the flags when a frame runs.
    EXPECT_TRUE(greyed(parts).empty()) << "not before the next frame";
    w.step();
    EXPECT_EQ(greyed(parts), (std::vector<int>{12, 22}));
    // The board keeps one flag per button, so the size follows the button list and index 12 is
    // challenge 12.
    EXPECT_EQ(parts.board->_offSwitch.size(), 23u);
    EXPECT_EQ(parts.board->_offSwitch[12], 1);

    w.prefs().setInt("GardenChallenge12", 0);
    w.step();
    EXPECT_EQ(greyed(parts), std::vector<int>{22});

    // A value other than 0 and 1 leaves the button as it is.
    w.prefs().setInt("GardenChallenge22", 2);
    w.prefs().setInt("GardenChallenge3", 2);
    w.step();
    // Challenge 22 was greyed and 3 was open when both flags became 2. Only 22 is greyed
    // afterwards, so the value neither opened the one nor closed the other.
    EXPECT_EQ(greyed(parts), std::vector<int>{22});
}

// Both boards live in one world and read one set of preferences, so only the name in front of the
// key keeps them apart. The garden has nothing stored and shows button 0 while the tundra shows 6.
TEST_F(Board, EachWorldReadsOnlyItsOwnKeys) {
    BoardParts gardenParts = garden();
    BoardParts tundraParts = board("Tundra", 21);
    w.prefs().setInt("TundraChallenge6", 1);
    w.prefs().setInt("Tundrachallenge", 6);
    w.step();
    EXPECT_EQ(greyed(tundraParts), std::vector<int>{6});
    EXPECT_EQ(selected(tundraParts), std::vector<int>{6});
    EXPECT_TRUE(greyed(gardenParts).empty());
    EXPECT_EQ(selected(gardenParts), std::vector<int>{0});
    tundraParts.board->click9();
    EXPECT_EQ(stored("Tundrachallenge"), 9);
    EXPECT_EQ(stored("Gardenchallenge"), 0);
}

// --- the bonus button -------------------------------------------------------------------------

class Bonus : public Board {
protected:
    // The base class is constructed before this initialiser runs, so the components are registered
    // by the time garden() adds them. The garden board therefore exists before the bonus objects
    // that the constructor makes.
    BoardParts parts = garden();
    game::BonusButton* bonus = nullptr;
    engine::Button* bonusButton = nullptr;
    engine::Object* card = nullptr;
    engine::Text* cardText = nullptr;

    Bonus() {
        bonusButton = &w.create("Bonus").addComponent<engine::Button>();
        card = &w.create("BonusCard");
        cardText = &w.create("Words", &card->transform()).addComponent<engine::Text>();
        bonus = &w.create("BonusControl").addComponent<game::BonusButton>();
        // The same world name as the board's: the bonus writes its choice to the key the garden
        // board reads, which is how the two affect each other.
        bonus->_world = "Garden";
        bonus->_BB = engine::refTo(bonusButton);
        bonus->_panel = engine::refTo(card);
        bonus->_bonusText = engine::refTo(cardText);
    }
};

TEST_F(Bonus, StaysHiddenUntilTheBonusIsUnlockedThenShowsOnTheNextFrame) {
    // Nothing has been stored, so the button, its card and the card's text must all be hidden by
    // the component and stay so over several frames.
    w.step(3);
    EXPECT_FALSE(bonusButton->object().activeSelf());
    EXPECT_FALSE(card->activeSelf());
    EXPECT_FALSE(cardText->object().activeSelf());
    w.prefs().setInt("GardenBonus", 1);
    w.step();
    EXPECT_TRUE(bonusButton->object().activeSelf());
    EXPECT_EQ(bonus->_active, 1);
    EXPECT_FALSE(card->activeSelf()) << "nothing of the button shows its card";
}

TEST_F(Bonus, ChoosingItStores50AndTheBoardMarksNoneOfItsButtonsButGoesOn) {
    w.prefs().setInt("GardenBonus", 1);
    w.prefs().setInt("Gardenchallenge", 4);
    w.step();
    EXPECT_EQ(selected(parts), std::vector<int>{4});
    bonus->BonusChallenge();
    // 50 lies outside the board's positions 0 to 22, so the choice can be stored without matching
    // a button there.
    EXPECT_EQ(stored("Gardenchallenge"), 50);
    EXPECT_TRUE(bonusButton->selected);
    // Set after the bonus was chosen, to show that a choice without a button doesn't keep the
    // board from handling the completion flags.
    w.prefs().setInt("GardenChallenge2", 1);
    w.step(2);
    EXPECT_TRUE(selected(parts).empty());
    EXPECT_EQ(greyed(parts), std::vector<int>{2});
    EXPECT_TRUE(bonusButton->selected);

    // A board that starts with the bonus challenge stored does the same.
    BoardParts next = board("Garden", 23);
    w.step(2);
    EXPECT_TRUE(selected(next).empty());
    EXPECT_EQ(greyed(next), std::vector<int>{2});

    next.board->click3();
    w.step();
    EXPECT_EQ(selected(next), std::vector<int>{3});
    // Only the second board was clicked. The first marks 3 too because it follows the stored key,
    // not its own clicks.
    EXPECT_EQ(selected(parts), std::vector<int>{3});
    EXPECT_FALSE(bonusButton->selected) << "another choice takes the mark from the bonus";
}

// --- reset and complete, and the marks of a completed challenge
// -----------------------------------

TEST_F(Board, ResetAndCompleteWriteTheirOwnChallengesFlag) {
    BoardParts parts = board("Tundra", 21);
    auto& seven = w.create("Reset7").addComponent<game::SetResetChalleng>();
    seven.world = "Tundra";
    seven.challenge = 7;
    // Called before the first step, so the flag has to be written by the call itself and not in a
    // later frame.
    seven.setittoComplete();
    EXPECT_EQ(stored("TundraChallenge7"), 1);
    EXPECT_EQ(stored("Tundrachallenge"), 0) << "the choice is another key";
    w.step();
    // The board has no link to the component that wrote the flag; it finds out from the preference
    // on the next step.
    EXPECT_EQ(greyed(parts), std::vector<int>{7});
    seven.resetit();
    EXPECT_EQ(stored("TundraChallenge7"), 0);
    w.step();
    EXPECT_TRUE(greyed(parts).empty());
    seven.resetit();
    EXPECT_EQ(stored("TundraChallenge7"), 0) << "resetting an open challenge keeps it open";
}

TEST_F(Board, ACompletedChallengeShowsItsMarksAndAnOpenOneHidesThem) {
    engine::Object& tick = w.create("Tick");
    engine::Object& reset = w.create("Reset");
    auto& mark = w.create("Cell").addComponent<game::ChallengeDoneMark>();
    mark.world = "Garden";
    mark.challenge = 15;
    // One component switches a whole list of objects together, here two, according to the flag of
    // the single challenge it names.
    mark.marks = {engine::refTo(&tick), engine::refTo(&reset)};
    w.step();
    EXPECT_FALSE(tick.activeSelf());
    EXPECT_FALSE(reset.activeSelf());
    w.prefs().setInt("GardenChallenge15", 1);
    w.prefs().setInt("TundraChallenge14", 1);
    w.step();
    EXPECT_TRUE(tick.activeSelf());
    EXPECT_TRUE(reset.activeSelf());
    w.prefs().setInt("GardenChallenge15", 0);
    w.step();
    EXPECT_FALSE(tick.activeSelf());
}

// --- the canvas and its world buttons -----------------------------------------------------------

class Canvas : public ::testing::Test {
protected:
    // Builds the canvas with its opening panel, five world panels, five world buttons and the
    // opener, then wires them to the controller. Worlds are numbered from 1 in names and keys but
    // from 0 in the vectors, so world 2 is panels[1] and worlds[1].
    harness::TestWorld w;
    game::ChallengesCanvasController* controller = nullptr;
    engine::Object* canvas = nullptr;
    engine::Object* opening = nullptr;
    std::vector<engine::Object*> panels;
    std::vector<engine::Button*> worlds;
    engine::Button* opener = nullptr;
    engine::Text* b2 = nullptr;
    engine::Text* b3 = nullptr;

    Canvas() {
        w.registerGroupOnce("Button", &engine::registerUiComponents);
        w.registerGroupOnce("worldchallenges", &game::registerChallengesComponents);
        canvas = &w.create("ChallengeBoard");
        opening = &w.create("Opening", &canvas->transform());
        for (int n = 1; n <= 5; ++n) {
            panels.push_back(&w.create("World" + std::to_string(n), &canvas->transform()));
            auto& b = w.create("W" + std::to_string(n) + "Button", &opening->transform())
                          .addComponent<engine::Button>();
            // Every world button begins closed, so one found open later was opened by the
            // controller.
            b.interactable = false;
            worlds.push_back(&b);
        }
        b2 = &w.create("Caption", &worlds[1]->object().transform()).addComponent<engine::Text>();
        // A known text to start from: a caption that still reads "Locked" was left alone by the
        // controller. Only worlds 2 and 3 have a caption.
        b2->text = "Locked";
        b3 = &w.create("Caption", &worlds[2]->object().transform()).addComponent<engine::Text>();
        b3->text = "Locked";
        opener = &w.create("Challenges").addComponent<engine::Button>();

        controller = &w.create("Control").addComponent<game::ChallengesCanvasController>();
        auto& c = *controller;
        c.w1Button = engine::refTo(worlds[0]);
        c.w2Button = engine::refTo(worlds[1]);
        c.w3Button = engine::refTo(worlds[2]);
        c.w4Button = engine::refTo(worlds[3]);
        c.w5Button = engine::refTo(worlds[4]);
        c.challengesButton = engine::refTo(opener);
        c.challengesCanvas = engine::refTo(canvas);
        c.world1Panel = engine::refTo(panels[0]);
        c.world2Panel = engine::refTo(panels[1]);
        c.world3Panel = engine::refTo(panels[2]);
        c.world4Panel = engine::refTo(panels[3]);
        c.world5Panel = engine::refTo(panels[4]);
        c.openingpanel = engine::refTo(opening);
        // The second page of each world is made after the first and so starts in front. Finding a
        // first page in front later means that it was moved there.
        c.W1P1 = page(*panels[0], "W1P1");
        c.W1P2 = page(*panels[0], "W1P2");
        c.W2P1 = page(*panels[1], "W2P1");
        c.W2P2 = page(*panels[1], "W2P2");
        c.b2Text = engine::refTo(b2);
        c.b3Text = engine::refTo(b3);
    }

    engine::Ref<engine::RectTransform> page(engine::Object& panel, const std::string& name) {
        return engine::refTo(
            &w.create(name, &panel.transform()).addComponent<engine::RectTransform>());
    }

    static std::string frontOf(const engine::Object& panel) {
        const engine::Transform& t = panel.transform();
        return t.child(t.childCount() - 1).object().name();
    }

    // Which of the opening panel and the five world panels show.
    std::vector<bool> shown() const {
        // Position 0 is the opening panel and position n is world n. These are the panels' own
        // flags, so they can be read while the canvas around them is hidden.
        std::vector<bool> out{opening->activeSelf()};
        for (const engine::Object* p : panels) out.push_back(p->activeSelf());
        return out;
    }

    std::vector<bool> open() const {
        std::vector<bool> out;
        for (const engine::Button* b : worlds) out.push_back(b->interactable);
        return out;
    }
};

TEST_F(Canvas, StartsClosedOnItsOpeningPanelAndOpensAndClosesAsAWhole) {
    // Switched on by hand, so that the first step has something to close and the expected state
    // can't come from the set-up alone.
    for (engine::Object* p : panels) p->setActive(true);
    w.step();
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false, false}));

    controller->openChallenges();
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_FALSE(opener->object().activeSelf());
    controller->chooseworld3();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true, false, false}));

    controller->goHome();
    EXPECT_FALSE(canvas->activeSelf());
    // goHome() also undoes the choice of world 3: the opening panel is set to show again inside
    // the hidden canvas, ready for the next opening.
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_FALSE(opener->object().activeSelf()) << "the opener comes back only with buttonOn";
    controller->buttonOn();
    EXPECT_TRUE(opener->object().activeSelf());
}

TEST_F(Canvas, EachWorldShowsOnlyItsOwnPanel) {
    w.step();
    // Called through lambdas: GCC's alignment check misreads a call through a member pointer.
    using Controller = game::ChallengesCanvasController;
    const std::vector<std::function<void(Controller&)>> choose{
        [](Controller& c) { c.chooseworld1(); }, [](Controller& c) { c.chooseworld2(); },
        [](Controller& c) { c.chooseworld3(); }, [](Controller& c) { c.chooseworld4(); },
        [](Controller& c) { c.chooseworld5(); }};
    // Nothing is closed between two choices, so each call must hide the panel shown before. The
    // opening panel takes position 0, so the third function, i = 2, expects only position 3 to be
    // true.
    for (std::size_t i = 0; i < choose.size(); ++i) {
        choose[i](*controller);
        std::vector<bool> expected(6, false);
        expected[i + 1] = true;
        EXPECT_EQ(shown(), expected) << "world " << i + 1;
    }
    controller->allpanelsoff();
    EXPECT_EQ(shown(), std::vector<bool>(6, false));
}

TEST_F(Canvas, PagesComeToTheFrontAndTheGardenOpensOnItsFirst) {
    w.step();
    // Puts the second page in front first, so that the next call has to bring back W1P1 rather
    // than find it there.
    controller->chooseW1P2();
    EXPECT_EQ(frontOf(*panels[0]), "W1P2");
    controller->chooseworld1();
    EXPECT_EQ(frontOf(*panels[0]), "W1P1");

    // W2P2 was made last and is in front until now, so this shows that choosing the page moves it.
    // The two rounds below use a different page each, so chooseworld2() can't pass by always
    // picking one.
    controller->chooseW2P1();
    EXPECT_EQ(frontOf(*panels[1]), "W2P1");
    controller->chooseworld2();
    EXPECT_EQ(frontOf(*panels[1]), "W2P1") << "the tundra keeps the page it showed last";
    controller->chooseW2P2();
    EXPECT_EQ(frontOf(*panels[1]), "W2P2");
    controller->chooseworld2();
    EXPECT_EQ(frontOf(*panels[1]), "W2P2");
    // Changing pages only reorders the children; the panel still has its two.
    EXPECT_EQ(panels[1]->transform().childCount(), 2u);
}

// The unlock keys set before the screen starts, and the world buttons and captions they give.
struct UnlockCase {
    const char* name;
    std::vector<int> unlocked;  // worlds whose "ULW<n>" holds 1
    std::vector<bool> open;
    const char* caption2;
    const char* caption3;
};

// Takes the wired screen from Canvas and adds the row as parameter. The keys are written before
// the first step, so the controller meets them at start-up.
class CanvasUnlocks : public Canvas, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(CanvasUnlocks, OpenTheButtonsOfUnlockedWorldsAndNameWorldsTwoAndThree) {
    for (int n : GetParam().unlocked) w.prefs().setInt("ULW" + std::to_string(n), 1);
    w.step();
    EXPECT_EQ(open(), GetParam().open);
    EXPECT_EQ(b2->text, GetParam().caption2);
    EXPECT_EQ(b3->text, GetParam().caption3);
}

// The "third" row unlocks world 3 without 1 and 2, which shows that each key counts for itself.
// The "all" row also sets "ULW6", for which there is no button, and the result must be the same as
// for five worlds.
INSTANTIATE_TEST_SUITE_P(
    Keys, CanvasUnlocks,
    ::testing::Values(
        UnlockCase{"nothing", {}, {false, false, false, false, false}, "Locked", "Locked"},
        UnlockCase{"garden", {1}, {true, false, false, false, false}, "Locked", "Locked"},
        UnlockCase{"tundra", {1, 2}, {true, true, false, false, false}, "Arctic Tundra", "Locked"},
        UnlockCase{"third", {3}, {false, false, true, false, false}, "Locked", "Coming Soon"},
        UnlockCase{"all",
                   {1, 2, 3, 4, 5, 6},
                   {true, true, true, true, true},
                   "Arctic Tundra",
                   "Coming Soon"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Canvas, LaterUnlocksOpenButtonsAtOnceExceptTheFirstWorldsAndNothingClosesThem) {
    // The first step runs with no key set, so the controller has started with every world locked
    // before the keys appear.
    w.step();
    w.prefs().setInt("ULW1", 1);
    w.prefs().setInt("ULW2", 1);
    w.prefs().setInt("ULW5", 1);
    w.step();
    EXPECT_EQ(open(), (std::vector<bool>{false, true, false, false, true}))
        << "\"ULW1\" is read at start-up only";
    EXPECT_EQ(b2->text, "Arctic Tundra");
    // Clearing the keys of two worlds that were opened must close neither of them.
    w.prefs().setInt("ULW2", 0);
    w.prefs().setInt("ULW5", 0);
    w.step();
    EXPECT_EQ(open(), (std::vector<bool>{false, true, false, false, true}));
    EXPECT_EQ(b2->text, "Arctic Tundra");
    // The field follows the key back to 0 while the button and caption stay as they were. The
    // field therefore tells what is stored now, not whether the world's button is open.
    EXPECT_EQ(controller->unlockWorld2, 0);
}

}  // namespace
