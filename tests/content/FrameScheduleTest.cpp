/*
 * Checks what the render system draws, and when, by reading back the frames of showcase worlds.
 * Each DrawnShowcase pairs a game world with its own headless window; the seed is fixed, so two of
 * them differ only in schedule or present path. The comparing tests step two such worlds with the
 * same inputs and match hashes of their pixels, next to the render system's own record of which
 * frames it drew. A mismatch therefore points at drawing rather than at the game.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/PlatformSystems.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Window.hpp"
#include "harness/TestWorld.hpp"

namespace {

using engine::PresentPath;
using Schedule = engine::RenderSystem::Schedule;

constexpr int kShowcase = 6;

std::uint64_t hashOf(const engine::Image& image) {
    std::uint64_t h = 1469598103934665603ull;
    // Both sides are widened before multiplying, so the product is not computed in int. The loop
    // takes one stored pixel per round and multiplies after each xor, which makes the hash depend
    // on pixel order as well as on values.
    const std::size_t count = std::size_t(image.width()) * std::size_t(image.height());
    for (std::size_t i = 0; i < count; ++i) h = (h ^ image.data()[i]) * 1099511628211ull;
    return h;
}

// The showcase as the app runs it, drawn into an offscreen window (16:10, so with letterbox bars)
// on a schedule and a present path.
struct DrawnShowcase {
    explicit DrawnShowcase(Schedule schedule, PresentPath path = PresentPath::Renderer)
        : window(makeWindow(path)), game(harness::WorldSetup::game().seeded(7)) {
        render = &app::addRenderSystem(game.world(), *window, game.ads());
        // The schedule is set before the scene loads, so it already holds for the first frame that
        // is stepped.
        render->setSchedule(schedule);
        EXPECT_TRUE(game.loadScene(kShowcase));
    }
    static std::unique_ptr<engine::Window> makeWindow(PresentPath path) {
        engine::WindowOptions options;
        options.headless = true;
        options.width = 480;
        options.height = 300;
        options.targetFps = 0;
        options.present = path;
        return std::make_unique<engine::Window>(options);
    }
    // stepBoth calls this after steps that drew nothing too, so the renderer has to keep its last
    // frame readable while it rests.
    std::uint64_t frameHash() const { return hashOf(render->renderer().readPixels()); }

    // Declared before the world, which draws into it.
    std::unique_ptr<engine::Window> window;
    harness::TestWorld game;
    // Filled in by the constructor body, because adding the render system needs both the window
    // and the world to exist.
    engine::RenderSystem* render = nullptr;
};

// Drives two showcases with the same inputs and compares their frames after every step.
void stepBoth(DrawnShowcase& a, DrawnShowcase& b, int frames, const char* what) {
    for (int i = 0; i < frames; ++i) {
        a.game.step();
        b.game.step();
        // ASSERT_EQ returns from this helper only, so after a mismatch the calling test goes on
        // with its next check.
        ASSERT_EQ(a.frameHash(), b.frameHash()) << what << ", frame " << i + 1;
    }
}

TEST(FrameSchedule, DrawingOnlyWhatChangedGivesTheFramesOfDrawingEverything) {
    DrawnShowcase changed(Schedule::WhenChanged);
    DrawnShowcase every(Schedule::EveryFrame);
    stepBoth(changed, every, 20, "running");
    EXPECT_EQ(changed.render->framesDrawn(), 20u) << "the dinosaur's animation keeps drawing";

    // A frozen world with a still menu rests; a press redraws only around the control.
    changed.game.world().setTimeScale(0.0f);
    every.game.world().setTimeScale(0.0f);
    // Only the last of these ten steps has to rest; the ones before may still draw while the
    // picture settles.
    stepBoth(changed, every, 10, "frozen");
    EXPECT_FALSE(changed.render->drewLastFrame());
    const std::uint64_t resting = changed.render->framesDrawn();

    for (const char* control : {"Canvas/Buttons/CoinSound", "Canvas/Controls/Duck"}) {
        changed.game.hold(control);
        every.game.hold(control);
        stepBoth(changed, every, 3, control);
        changed.game.release(control);
        every.game.release(control);
        stepBoth(changed, every, 3, control);
    }
    // The pixel comparisons alone would also pass if neither world reacted to the controls; the
    // higher count shows that something was redrawn.
    EXPECT_GT(changed.render->framesDrawn(), resting);
    EXPECT_FALSE(changed.render->drewLastFrame()) << "still again";
}

TEST(FrameSchedule, ARestingFrameWakesInTheFrameAfterAnInput) {
    DrawnShowcase showcase(Schedule::WhenChanged);
    showcase.game.step(10);
    showcase.game.world().setTimeScale(0.0f);
    showcase.game.step(5);
    ASSERT_FALSE(showcase.render->drewLastFrame()) << "nothing moves";
    const std::uint64_t drawn = showcase.render->framesDrawn();
    showcase.game.step(30);
    EXPECT_EQ(showcase.render->framesDrawn(), drawn) << "a rest draws nothing at all";

    showcase.game.hold("Canvas/Buttons/CoinSound");
    showcase.game.step();
    ASSERT_TRUE(showcase.render->drewLastFrame()) << "the press shows in the next frame";
    const SDL_Point size = showcase.render->renderer().frameSize();
    std::int64_t changedPixels = 0;
    // Areas are summed by rectangle, so an overlap would count twice and the sum can only
    // overstate the changed pixels. For a frame of 480 by 300 the limit below is 144000 / 4 =
    // 36000.
    for (const SDL_Rect& r : showcase.render->changedAreas()) changedPixels += r.w * r.h;
    EXPECT_GT(changedPixels, 0) << "only the areas that changed are presented";
    EXPECT_LT(changedPixels, std::int64_t(size.x) * size.y / 4);

    showcase.game.world().setTimeScale(1.0f);
    for (int i = 0; i < 10; ++i) {
        showcase.game.step();
        EXPECT_TRUE(showcase.render->drewLastFrame()) << "an animation keeps drawing, frame " << i;
    }
}

TEST(FrameSchedule, OnRequestDrawsOnlyTheFramesAskedFor) {
    DrawnShowcase onRequest(Schedule::OnRequest);
    DrawnShowcase every(Schedule::EveryFrame);
    for (int frame = 1; frame <= 90; ++frame) {
        const bool due = frame == 45 || frame == 90;
        // The request goes in before the step that is to draw it and lasts for that one step:
        // frame 45 is drawn, and frame 46 is expected not to be.
        if (due) onRequest.render->requestFrame();
        // The press falls in a stretch where nothing is drawn on request, so frame 45 matches only
        // if changes made during undrawn frames still reach the picture.
        if (frame == 30) {
            onRequest.game.hold("Canvas/Buttons/CoinSound");
            every.game.hold("Canvas/Buttons/CoinSound");
        }
        onRequest.game.step();
        every.game.step();
        EXPECT_EQ(onRequest.render->drewLastFrame(), due) << "frame " << frame;
        if (due) {
            EXPECT_EQ(onRequest.frameHash(), every.frameHash()) << "frame " << frame;
        }
    }
    EXPECT_EQ(onRequest.render->framesDrawn(), 2u);
}

TEST(FrameSchedule, BothPresentPathsShowTheSamePixels) {
    DrawnShowcase renderer(Schedule::WhenChanged, PresentPath::Renderer);
    DrawnShowcase surface(Schedule::WhenChanged, PresentPath::WindowSurface);
    // The paths are checked first, because a window that fell back to the other path would leave
    // the test comparing one path with itself.
    ASSERT_EQ(renderer.window->presentPath(), PresentPath::Renderer);
    ASSERT_EQ(surface.window->presentPath(), PresentPath::WindowSurface);
    ASSERT_EQ(surface.window->renderer(), nullptr);
    stepBoth(renderer, surface, 15, "first frames");

    // A resize makes a new window surface; the frame follows it on both paths.
    for (auto* game : {&renderer, &surface}) SDL_SetWindowSize(game->window->sdl(), 400, 300);
    stepBoth(renderer, surface, 5, "after a resize");
    EXPECT_EQ(surface.render->renderer().frameSize().x, 400);
    EXPECT_EQ(surface.render->renderer().frameSize().y, 300);

    // What the window's surface holds is what the display is given.
    SDL_Surface* shown = SDL_GetWindowSurface(surface.window->sdl());
    ASSERT_NE(shown, nullptr);
    const engine::Image fromSurface = engine::Image::fromSurface(*shown);
    const engine::Image frame = surface.render->renderer().readPixels();
    ASSERT_EQ(fromSurface.width(), frame.width());
    // A sparse grid is enough here: at 400 by 300 it takes 43 rows of 80 pixels, 3440 in all.
    // Alpha is left out of the comparison.
    for (int y = 0; y < frame.height(); y += 7) {
        for (int x = 0; x < frame.width(); x += 5) {
            const SDL_Color a = fromSurface.pixel(x, y);
            const SDL_Color b = frame.pixel(x, y);
            ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << x << "," << y;
        }
    }
}

}  // namespace
