/*
 * Checks several small screen behaviours in a world where the UI and presentation components are
 * registered: night text colour, the player's shadow, a caption that sinks while held, forced draw
 * order, rising labels and scroll bar step buttons. Tests place their objects, step frames and
 * compare the changed object with how it was placed. The caption and the scroll bar buttons are
 * driven by direct calls after the first frame and checked without stepping again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiRegistration.hpp"
#include "game/presentation/FloatingText.hpp"
#include "game/presentation/Orderlayer.hpp"
#include "game/presentation/PresentationComponents.hpp"
#include "game/presentation/ScrollbarIncrementer.hpp"
#include "game/presentation/changefontcolor.hpp"
#include "game/presentation/dropshadowshrink.hpp"
#include "game/presentation/movetext.hpp"
#include "game/run/DinoControl.hpp"
#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace {

// Runs a check in its frame step, after the objects made before it.
class Watcher : public engine::Component {
public:
    std::function<void()> watch;
    void Update() override {
        // An empty std::function throws when called, so a watcher without a check set is skipped.
        if (watch) watch();
    }
};

const engine::Color kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
const engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

class Presentation : public ::testing::Test {
protected:
    harness::TestWorld w{harness::WorldSetup::play()};

    void SetUp() override {
        w.registerGroupOnce("Button", &engine::registerUiComponents);
        w.registerGroupOnce("movetext", &game::registerPresentationComponents);
    }

    // Joins the error messages only, so an empty string means that nothing was logged at error
    // level.
    std::string errors() {
        std::string out;
        for (const auto& e : w.log().entries()) {
            if (e.level == engine::LogLevel::Error) out += e.message + "\n";
        }
        return out;
    }
};

// Allows a tiny difference per channel, since parts such as 235/255 have no exact float value.
void expectColour(const engine::Color& got, const engine::Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-6f);
    EXPECT_NEAR(got.g, want.g, 1e-6f);
    EXPECT_NEAR(got.b, want.b, 1e-6f);
    EXPECT_NEAR(got.a, want.a, 1e-6f);
}

struct SkyCase {
    int stored;
    bool night;
};

class NightText : public Presentation, public ::testing::WithParamInterface<SkyCase> {};

TEST_P(NightText, IsYellowAtNightAndBlackOtherwise) {
    if (GetParam().stored != 0) w.prefs().setInt("Bground", GetParam().stored);
    engine::Object& o = w.create("Title");
    auto& text = o.addComponent<engine::Text>();
    // Neither of the expected colours, and half transparent, so the check also shows that alpha is
    // set to 1.
    text.color = {0.2f, 0.4f, 0.6f, 0.5f};
    auto& colour = o.addComponent<game::changefontcolor>();
    w.stepFrames(1);
    EXPECT_EQ(colour.timeofday, GetParam().stored);
    expectColour(text.color, GetParam().night ? kYellow : kBlack);
}

INSTANTIATE_TEST_SUITE_P(Table, NightText,
                         ::testing::Values(SkyCase{0, false}, SkyCase{1, false}, SkyCase{2, false},
                                           SkyCase{3, true}, SkyCase{4, false}),
                         harness::namedBy([](const SkyCase& c) {
                             return harness::caseName("Bground", c.stored);
                         }));

TEST_F(Presentation, NightTextFollowsANewSkyInTheNextFrame) {
    engine::Object& o = w.create("Title");
    auto& text = o.addComponent<engine::Text>();
    o.addComponent<game::changefontcolor>();
    w.stepFrames(1);
    w.prefs().setInt("Bground", 3);
    w.stepFrames(1);
    expectColour(text.color, kYellow);
    w.prefs().setInt("Bground", 1);
    w.stepFrames(1);
    expectColour(text.color, kBlack);
}

// The player's drop shadow, 1.2 wide, with the player's vertical speed set by hand.
class DropShadow : public Presentation {
protected:
    game::DinoControl* dino = nullptr;
    engine::Object* shadow = nullptr;
    game::dropshadowshrink* shrink = nullptr;

    void SetUp() override {
        Presentation::SetUp();
        dino = &w.create("Dino").addComponent<game::DinoControl>();
        // Switched off so that its own frame step leaves alone the speed that frames() writes.
        dino->setEnabled(false);
        shadow = &w.create("DinoShadow");
        // Set before the first frame, because 1.2 is the width the shadow is later expected to
        // return to and never exceed.
        shadow->transform().setLocalScale({1.2f, 0.8f});
        shrink = &shadow->addComponent<game::dropshadowshrink>();
        shrink->Bill = engine::refTo(dino);
        w.stepFrames(1);
    }

    float width() const { return shadow->transform().localScale().x; }

    void frames(float vlc, int count) {
        dino->vlc = vlc;
        w.stepFrames(count);
    }
};

TEST_F(DropShadow, NarrowsWhileRisingAndWidensWhileFallingByAStepPerFrame) {
    // Ten frames take 0.4 off 1.2, which is 0.04 a frame, and four frames of falling add 0.16. The
    // speeds 8 and -3 give the same step, so only the sign counts here.
    frames(8.0f, 10);
    EXPECT_NEAR(width(), 0.8f, 1e-5f);
    frames(-3.0f, 4);
    EXPECT_NEAR(width(), 0.96f, 1e-5f);
    EXPECT_FLOAT_EQ(shadow->transform().localScale().y, 0.8f);
}

TEST_F(DropShadow, NeverTurnsInsideOutNorGrowsPastItsStartWidth) {
    // 45 steps of 0.04 would be 1.8, more than the whole width, so the shrinking has to stop at 0
    // and the growth at 1.2.
    frames(8.0f, 45);
    EXPECT_FLOAT_EQ(width(), 0.0f);
    frames(-3.0f, 45);
    EXPECT_FLOAT_EQ(width(), 1.2f);
}

TEST_F(DropShadow, IsBackAtItsStartWidthOnceThePlayerStandsAgain) {
    // A jump rises for longer than it falls, which used to leave the shadow narrower each time.
    for (int jump = 0; jump < 5; ++jump) {
        // Twelve steps down give 0.72 and seven back up give 1.0, so the single standing frame
        // must restore the missing 0.2 at once.
        frames(8.0f, 12);
        frames(-8.0f, 7);
        frames(0.0f, 1);
        EXPECT_FLOAT_EQ(width(), 1.2f) << "after jump " << jump;
    }
}

TEST_F(DropShadow, StandsStillWhilePaused) {
    frames(8.0f, 5);
    const float before = width();
    w.world().setTimeScale(0.0f);
    frames(8.0f, 10);
    // Standing would normally restore the full width; while time is stopped even that must not
    // happen, so the width stays at 1.0.
    frames(0.0f, 3);
    EXPECT_FLOAT_EQ(width(), before);
}

TEST_F(DropShadow, ChangesNothingWhileThePlayerNeitherRisesNorFalls) {
    frames(0.0f, 20);
    EXPECT_FLOAT_EQ(width(), 1.2f);
    EXPECT_FLOAT_EQ(shadow->transform().localScale().y, 0.8f);
}

TEST_F(Presentation, ACaptionSinksWhileHeldAndComesBack) {
    engine::Object& button = w.create("Button");
    engine::Object& caption = w.create("Caption", &button.transform());
    auto& rect = caption.addComponent<engine::RectTransform>();
    caption.transform().setLocalPosition({12.0f, 30.0f});
    auto& shift = button.addComponent<game::movetext>();
    shift.textRect = engine::refTo(&rect);
    shift.offsetX = 3;
    w.stepFrames(1);
    shift.Down();
    // A second press without a release must not add up: the shift is counted from the start
    // position, giving (15, 20) and not (18, 10). The drop of 10 comes from the component's
    // default, as only offsetX is set.
    shift.Down();
    EXPECT_EQ(caption.transform().localPosition(), (engine::Vec2{15.0f, 20.0f}));
    shift.Up();
    EXPECT_EQ(caption.transform().localPosition(), (engine::Vec2{12.0f, 30.0f}));
    EXPECT_EQ(shift.pos, (engine::Vec2{12.0f, 30.0f}));
}

TEST_F(Presentation, DrawOrderIsForcedEveryFrame) {
    engine::Object& o = w.create("Background");
    auto& sprite = o.addComponent<engine::SpriteRenderer>();
    sprite.sortingOrder = 5;
    o.addComponent<game::Orderlayer>().sortingOrder = -30;
    w.stepFrames(1);
    EXPECT_EQ(sprite.sortingOrder, -30);
    // A value written from outside lasts only until the next frame step, when the component writes
    // its own order again.
    sprite.sortingOrder = 12;
    w.stepFrames(1);
    EXPECT_EQ(sprite.sortingOrder, -30);
}

TEST_F(Presentation, DrawOrderWithoutASpriteDoesNothing) {
    // No renderer sits on this object, so the sprite reference stays empty and three frames must
    // pass without an error in the log.
    auto& order = w.create("Empty").addComponent<game::Orderlayer>();
    w.stepFrames(3);
    EXPECT_EQ(order.sprite.get(), nullptr);
    EXPECT_EQ(errors(), "");
}

struct FloatCase {
    float startY;
    float frame;
    float timeScale;
    float endY;
    bool removed;
};

class FloatingLabel : public Presentation, public ::testing::WithParamInterface<FloatCase> {};

TEST_P(FloatingLabel, RisesByScaledTimeAndGoesAboveAThousand) {
    const FloatCase c = GetParam();
    w.world().setTimeScale(c.timeScale);
    engine::Object& o = w.create("Zzz");
    o.transform().setPosition({40.0f, c.startY});
    o.addComponent<game::FloatingText>();
    // The removal at the end of the frame takes the object, so where it rose to is read by a
    // watcher that steps after it.
    float risenTo = c.startY;
    w.create("Watcher").addComponent<Watcher>().watch = [&] {
        risenTo = o.transform().position().y;
    };
    // One frame only: the watcher holds a reference to the label, which in the first case is gone
    // once the frame has ended.
    w.stepFrames(1, c.frame);
    EXPECT_NEAR(risenTo, c.endY, 1e-3f);
    EXPECT_EQ(w.find("Zzz") == nullptr, c.removed);
    if (!c.removed) {
        EXPECT_FLOAT_EQ(o.transform().position().x, 40.0f);
    }
}

// The rise is 25 a second times the time scale: 0.1 s from 999 gives 1001.5, and 0.2 s at scale 2
// from 990 gives 1000 exactly, which is not above the limit, so the label stays. With scale 0 it
// doesn't move.
INSTANTIATE_TEST_SUITE_P(Table, FloatingLabel,
                         ::testing::Values(FloatCase{999.0f, 0.1f, 1.0f, 1001.5f, true},
                                           FloatCase{500.0f, 0.1f, 1.0f, 502.5f, false},
                                           FloatCase{990.0f, 0.2f, 2.0f, 1000.0f, false},
                                           FloatCase{999.0f, 0.1f, 0.0f, 999.0f, false}),
                         harness::namedBy([](const FloatCase& c) {
                             // Two cases start at 999, so the time scale is needed to keep the
                             // test names unique, as GoogleTest demands.
                             return harness::caseName("from", c.startY, "scale", c.timeScale);
                         }));

// Two step buttons beside a scroll bar.
class ScrollSteps : public Presentation {
protected:
    engine::Scrollbar* bar = nullptr;
    engine::Button* up = nullptr;
    engine::Button* down = nullptr;
    game::ScrollbarIncrementer* stepUp = nullptr;
    game::ScrollbarIncrementer* stepDown = nullptr;

    void SetUp() override {
        Presentation::SetUp();
        bar = &w.create("Bar").addComponent<engine::Scrollbar>();
        engine::Object& upObject = w.create("Up");
        up = &upObject.addComponent<engine::Button>();
        stepUp = &upObject.addComponent<game::ScrollbarIncrementer>();
        engine::Object& downObject = w.create("Down");
        down = &downObject.addComponent<engine::Button>();
        stepDown = &downObject.addComponent<game::ScrollbarIncrementer>();
        // Both buttons drive the same bar, and each knows the other so that a press on one can
        // enable the other again.
        stepUp->Target = stepDown->Target = engine::refTo(bar);
        stepUp->TheOtherButton = engine::refTo(down);
        stepDown->TheOtherButton = engine::refTo(up);
        w.stepFrames(1);
    }
};

struct StepCase {
    float from;
    float step;
    bool increment;
    float to;
    bool ownEnabled;
};

class ScrollStepTable : public ScrollSteps, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ScrollStepTable, StepsClampsAndGreysOutAtTheEnd) {
    const StepCase c = GetParam();
    bar->setValue(c.from);
    // Both start greyed out, so a button found enabled afterwards was enabled by the press itself.
    up->interactable = down->interactable = false;
    game::ScrollbarIncrementer& pressed = c.increment ? *stepUp : *stepDown;
    pressed.Step = c.step;
    if (c.increment) {
        pressed.Increment();
    } else {
        pressed.Decrement();
    }
    EXPECT_FLOAT_EQ(bar->value(), c.to);
    EXPECT_EQ((c.increment ? up : down)->interactable, c.ownEnabled);
    EXPECT_TRUE((c.increment ? down : up)->interactable);
}

// The first two cases overshoot and are clamped: 0.95 + 0.1 would be 1.05 and ends at 1, while
// 0.05 - 0.1 would be below 0 and ends at 0. 0.7 + 0.3 lands on the end exactly and greys out too.
INSTANTIATE_TEST_SUITE_P(
    Table, ScrollStepTable,
    ::testing::Values(StepCase{0.95f, 0.1f, true, 1.0f, false},
                      StepCase{0.05f, 0.1f, false, 0.0f, false},
                      StepCase{0.5f, 0.1f, true, 0.6f, true},
                      StepCase{0.5f, 0.1f, false, 0.4f, true},
                      StepCase{0.7f, 0.3f, true, 1.0f, false},
                      // 0.9 + 0.1 in floats is 0.99999994: short of the end, so still enabled.
                      StepCase{0.9f, 0.09999999f, true, 0.99999994f, true}),
    harness::namedBy([](const StepCase& c) {
        return harness::caseName(c.increment ? "up" : "down", c.from, "by", c.step);
    }));

TEST_F(ScrollSteps, AnUnsetStepButtonSaysSoAndChangesNothing) {
    bar->setValue(0.5f);
    // Each side lacks a different reference, so either gap alone must stop the step and log the
    // error.
    stepUp->TheOtherButton = {};
    stepUp->Increment();
    stepDown->Target = {};
    stepDown->Decrement();
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    const std::string logged = errors();
    EXPECT_NE(logged.find("Up#ScrollbarIncrementer: Setup ScrollbarIncrementer first!"),
              std::string::npos)
        << logged;
    EXPECT_NE(logged.find("Down#ScrollbarIncrementer: Setup ScrollbarIncrementer first!"),
              std::string::npos)
        << logged;
}

}  // namespace
