/*
 * Checks how the layout component lifts a holder's buttons according to the "layout" preference.
 * build() stores the choice, creates the buttons, records their start positions and steps one
 * frame, so each test calls it first. Tests then step more frames, some after changing the choice
 * or moving a button, and expectRaisedBy() compares against the recorded positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/presentation/PresentationComponents.hpp"
#include "game/presentation/buttonLayout.hpp"
#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace {

class ControlLayouts : public ::testing::Test {
protected:
    harness::TestWorld w{harness::WorldSetup::play()};
    game::buttonLayout* layout = nullptr;
    std::vector<engine::Object*> buttons;
    std::vector<engine::Vec2> start;

    // Six controls; only the first five are moved.
    void build(int stored) {
        if (w.registry().find("buttonLayout") == nullptr) {
            game::registerPresentationComponents(w.registry());
        }
        // Zero stands for no choice: the key stays unset rather than being written as 0.
        if (stored != 0) w.prefs().setInt("layout", stored);
        engine::Object& holder = w.create("ButtonLayoutHolder");
        holder.transform().setPosition({960.0f, 540.0f});
        layout = &holder.addComponent<game::buttonLayout>();
        for (int k = 0; k < 6; ++k) {
            engine::Object& b = w.create("Button" + std::to_string(k), &holder.transform());
            b.transform().setPosition({100.0f * float(k + 1), 80.0f + 10.0f * float(k)});
            buttons.push_back(&b);
            // Recorded before the first frame, so the checks measure from untouched positions;
            // button 2 starts at (300, 100).
            start.push_back(b.transform().position());
            layout->buttons.push_back(b.ref());
        }
        w.stepFrames(1);
    }

    void expectRaisedBy(float rise) const {
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(buttons[k]->transform().position(),
                      (engine::Vec2{start[k].x, start[k].y + rise}))
                << "button " << k;
        }
        EXPECT_EQ(buttons[5]->transform().position(), start[5]);
    }
};

struct LayoutCase {
    int stored;
    float rise;
};

class ControlLayoutTable : public ControlLayouts,
                           public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ControlLayoutTable, PlacesFromTheStartUpPositionsEveryFrame) {
    build(GetParam().stored);
    // Eleven frames have now run, counting the one in build(). A rise added anew each frame would
    // reach 825 for layout 2, not 75.
    w.stepFrames(10);
    expectRaisedBy(GetParam().rise);
    EXPECT_EQ(layout->diry1, 75);
    EXPECT_EQ(layout->diry2, 150);
    EXPECT_EQ(layout->ogPos3, start[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ControlLayoutTable,
    ::testing::Values(LayoutCase{0, 0.0f}, LayoutCase{1, 0.0f}, LayoutCase{2, 75.0f},
                      LayoutCase{3, 150.0f}, LayoutCase{4, 0.0f}),
    harness::namedBy([](const LayoutCase& c) { return harness::caseName("layout", c.stored); }));

TEST_F(ControlLayouts, SwitchingTakesEffectInTheNextFrame) {
    build(3);
    expectRaisedBy(150.0f);
    layout->chooselayout2();
    EXPECT_EQ(w.prefs().getInt("layout"), 2);
    // The choice is stored, but no frame has run since, so the buttons still stand at layout 3.
    expectRaisedBy(150.0f);
    w.stepFrames(1);
    expectRaisedBy(75.0f);
    layout->chooselayout1();
    w.stepFrames(1);
    expectRaisedBy(0.0f);
    layout->chooselayout3();
    EXPECT_EQ(w.prefs().getInt("layout"), 3);
}

TEST_F(ControlLayouts, AButtonMovedByAnotherScriptIsPutBack) {
    build(2);
    buttons[1]->transform().setPosition({-50.0f, -50.0f});
    w.stepFrames(1);
    expectRaisedBy(75.0f);
}

TEST_F(ControlLayouts, WithNoLayoutChosenMovedButtonsStayWhereTheyAre) {
    build(0);
    // Without a stored choice the next frame must leave this position alone; with layout 2 the
    // same move is undone.
    buttons[0]->transform().setPosition({-50.0f, -50.0f});
    w.stepFrames(1);
    EXPECT_EQ(buttons[0]->transform().position(), (engine::Vec2{-50.0f, -50.0f}));
}

}  // namespace
