/*
 * Checks the window wrapper against SDL by building events by hand, passing them to handleEvent
 * and reading back the state the window and SDL report. The headless tests need no display and
 * also time the frame limiter, which waits before each present. One test removes the display
 * through scoped environment variables to see how construction fails. The last test opens a real
 * window, pumps events until the display has answered and compares sizes before, during and after
 * fullscreen; it is skipped unless its environment variable is set.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>

#include "engine/render/RenderError.hpp"
#include "engine/render/Window.hpp"
#include "harness/RenderTestSupport.hpp"

namespace engine {
namespace {

// Carries the window's own SDL id, since handleEvent turns away events with another id. The size
// fields stay zero, so a test of SIZE_CHANGED passes only if the window asks SDL for its size
// rather than trusting the event.
SDL_Event windowEvent(const Window& window, SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window.sdl());
    event.window.event = static_cast<Uint8>(id);
    return event;
}

// No window id is filled in, so it stays 0 and the shortcuts have to work without one. SDL sets
// repeat to 1 for the key downs it generates while a key is held.
SDL_Event keyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

TEST(Window, HeadlessWindowHasASoftwareRendererOfTheGivenSize) {
    const auto window = test::headlessWindow(640, 360);
    EXPECT_TRUE(window->headless());
    EXPECT_TRUE(window->softwareRenderer());
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
    EXPECT_EQ(window->pixelSize().x, 640);
    EXPECT_EQ(window->pixelSize().y, 360);
    // The canvas is 1920x1080, so 640 / 1920 and 360 / 1080 both give one third and no bars are
    // needed.
    EXPECT_FLOAT_EQ(window->viewport().canvasScale(), 1.0f / 3.0f);
    EXPECT_STREQ(SDL_GetWindowTitle(window->sdl()), "Vorpello Zorvin 2D");
}

TEST(Window, MinimisedOrHiddenUntilRestoredOrShown) {
    auto window = test::headlessWindow(64, 36);
    EXPECT_FALSE(window->minimized());
    EXPECT_TRUE(window->handleEvent(windowEvent(*window, SDL_WINDOWEVENT_MINIMIZED)));
    EXPECT_TRUE(window->minimized());
    window->handleEvent(windowEvent(*window, SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(window->minimized());

    // Hiding counts as minimised too, so callers have one flag to ask whether the window can be
    // seen.
    window->handleEvent(windowEvent(*window, SDL_WINDOWEVENT_HIDDEN));
    EXPECT_TRUE(window->minimized());
    window->handleEvent(windowEvent(*window, SDL_WINDOWEVENT_SHOWN));
    EXPECT_FALSE(window->minimized());
}

TEST(Window, IgnoresEventsOfOtherWindows) {
    auto window = test::headlessWindow(64, 36);
    SDL_Event other = windowEvent(*window, SDL_WINDOWEVENT_MINIMIZED);
    // Moves the id away from the test window's own, so only the id check can reject an event that
    // is otherwise valid.
    other.window.windowID += 1000;
    EXPECT_FALSE(window->handleEvent(other));
    EXPECT_FALSE(window->minimized());
}

TEST(Window, F11AndAltEnterToggleFullscreen) {
    auto window = test::headlessWindow(64, 36);
    EXPECT_FALSE(window->fullscreen());
    EXPECT_TRUE(window->handleEvent(keyDown(SDLK_F11)));
    EXPECT_TRUE(window->fullscreen());
    // This SDL mask includes the plain SDL_WINDOW_FULLSCREEN bit, so a non-zero result shows that
    // SDL itself changed the window and not just the wrapper's flag.
    EXPECT_NE(SDL_GetWindowFlags(window->sdl()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    // Holding the key down does not flicker.
    window->handleEvent(keyDown(SDLK_F11, KMOD_NONE, true));
    EXPECT_TRUE(window->fullscreen());
    EXPECT_TRUE(window->handleEvent(keyDown(SDLK_RETURN, KMOD_LALT)));
    EXPECT_FALSE(window->fullscreen());

    // Return without Alt is reported as unhandled, which leaves it free for other uses such as
    // pressing a focused button.
    EXPECT_FALSE(window->handleEvent(keyDown(SDLK_RETURN)));
    EXPECT_FALSE(window->fullscreen());
}

TEST(Window, ResizeChangesThePixelSizeGeneration) {
    auto window = test::headlessWindow(320, 180);
    const auto before = window->pixelSizeGeneration();
    // The size has not changed yet, so the generation must stay put: it counts real changes of
    // size, not events received.
    window->handleEvent(windowEvent(*window, SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_EQ(window->pixelSizeGeneration(), before);

    SDL_SetWindowSize(window->sdl(), 400, 180);
    window->handleEvent(windowEvent(*window, SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_EQ(window->pixelSizeGeneration(), before + 1);
    EXPECT_EQ(window->pixelSize().x, 400);
    // At 400x180 the height limits the scale: 180 / 1080 is one sixth, which makes the content 320
    // pixels wide. The remaining 80 are split evenly, leaving a 40 pixel bar on the left.
    EXPECT_FLOAT_EQ(window->viewport().contentRect().x, 40.0f);
}

// Returns the wall time of the given number of wait and present pairs. It uses the steady clock so
// that a change of system time cannot distort the result. The callers present once beforehand, so
// that the first frame of a new window stays outside the measurement.
double secondsFor(Window& window, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        window.waitForNextFrame();
        window.present();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(Window, FrameLimiterHoldsTheTargetRate) {
    auto window = test::headlessWindow(64, 36);
    window->setTargetFps(100);
    window->present();
    const double seconds = secondsFor(*window, 20);
    // Twenty frames at 100 fps are 10 ms each, or 0.2 s; the bound leaves one frame of slack.
    EXPECT_GE(seconds, 0.19);
    // Generous: a loaded CI machine may oversleep, but it never runs far past the target.
    EXPECT_LT(seconds, 3.0);
}

TEST(Window, FrameLimiterOffRunsUnthrottled) {
    auto window = test::headlessWindow(64, 36);
    window->setTargetFps(0);
    window->present();
    // Below the 0.2 s that the same 20 frames take at 100 fps, so a limiter still running at that
    // rate or slower would fail here.
    EXPECT_LT(secondsFor(*window, 20), 0.15);
}

// Sets an environment variable for one scope, or removes it when value is null, and puts the
// earlier state back on the way out, also when the scope is left by an exception or an early
// return.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because the pointer from getenv may no longer be
        // valid after setenv or unsetenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // here do.
    const char* name_;
    // Empty means the variable was not set at all, which differs from set to an empty string: the
    // first is restored with unsetenv, the second with setenv.
    std::optional<std::string> old_;
};

TEST(Window, WithoutADisplayTheErrorSaysToUseHeadless) {
    // Forcing the x11 driver while DISPLAY is removed makes SDL's video start fail even on a
    // machine that has a display.
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    ScopedEnv display("DISPLAY", nullptr);
    try {
        Window window(WindowOptions{});
        FAIL() << "opened a window without a display";
    } catch (const RenderError& e) {
        EXPECT_EQ(e.kind(), RenderError::Kind::NoDisplay);
        EXPECT_STREQ(e.what(), "no display available; use --headless");
    }
    // The destructor does not run for an object whose constructor threw, so the constructor itself
    // has to shut the video subsystem down again.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

// A window on a real display: tests/app/fullscreen_window.sh runs it on an X display without a
// window manager (Xvfb), where SDL takes a fullscreen request as granted and nobody carries it out.
TEST(RealWindow, FullscreenCoversTheDisplayAndTheViewportFollowsTheRealWindow) {
    if (std::getenv("VORPELLO_REAL_DISPLAY") == nullptr) {
        GTEST_SKIP() << "needs a display; run by tests/app/fullscreen_window.sh";
    }
    WindowOptions options;
    options.targetFps = 0;
    Window window(options);
    // The window system answers size and fullscreen requests asynchronously, so events are pumped
    // for 300 ms before anything is checked. The short delay keeps the loop from spinning.
    const auto settle = [&window] {
        const Uint64 until = SDL_GetTicks64() + 300;
        SDL_Event event;
        while (SDL_GetTicks64() < until) {
            while (SDL_PollEvent(&event)) window.handleEvent(event);
            SDL_Delay(5);
        }
    };
    const auto same = [](SDL_Point a, SDL_Point b) { return a.x == b.x && a.y == b.y; };
    settle();
    const SDL_Point windowed = window.systemPointSize();
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    // If the window already filled the display, the size checks could not tell fullscreen from
    // windowed.
    ASSERT_FALSE(same(windowed, {display.w, display.h})) << "the display must be larger";

    // The second round shows that leaving fullscreen restores enough state to enter and leave it
    // again.
    for (int round = 0; round < 2; ++round) {
        window.setFullscreen(true);
        settle();
        EXPECT_TRUE(window.fullscreen());
        EXPECT_TRUE(same(window.systemPointSize(), {display.w, display.h}));
        // Compares the size the window works with to the one the system reports, so a fullscreen
        // request that was granted but not carried out shows up as a difference.
        EXPECT_TRUE(same(window.pointSize(), window.systemPointSize()));
        EXPECT_EQ(window.viewport().pixelWidth(), display.w);
        EXPECT_EQ(window.viewport().contentRect().y, 0.0f) << "nothing shifted up or cut off";

        window.setFullscreen(false);
        settle();
        EXPECT_FALSE(window.fullscreen());
        EXPECT_TRUE(same(window.systemPointSize(), windowed));
        EXPECT_TRUE(same(window.pointSize(), windowed));
        EXPECT_EQ(window.viewport().pixelWidth(), windowed.x);
    }
}

}  // namespace
}  // namespace engine
