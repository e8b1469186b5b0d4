#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Viewport.hpp"

namespace engine {

class Log;

// How finished frames reach the display.
enum class PresentPath {
    // Decided at start-up: the renderer when SDL's accelerated one runs on a graphics processor,
    // else the window's surface.
    Automatic,
    // Uploaded into a texture of SDL's renderer and presented by it.
    Renderer,
    // Composed in the window's own surface; only the rows or rectangles that changed are shown.
    WindowSurface,
};

// "automatic", "renderer" or "surface"; nullopt for anything else.
std::optional<PresentPath> presentPathNamed(const std::string& name);

struct WindowOptions {
    std::string title = "Vorpello Zorvin 2D";
    int width = 1280;
    int height = 720;
    // An offscreen window with a software renderer (SDL's "offscreen" video driver); no display
    // is needed.
    bool headless = false;
    // 0: no limit (automation runs as fast as it can).
    int targetFps = 60;
    PresentPath present = PresentPath::Automatic;
    // Where the choice of present path is written (at debug level); may be null.
    Log* log = nullptr;
};

// The game's window and its renderer. Opening it starts SDL's video subsystem (and closing it
// stops it again); in headless mode the offscreen driver is chosen before the subsystem starts.
class Window {
public:
    // Throws RenderError; of kind NoDisplay, with the message "no display available; use
    // --headless", when there is no display to open a window on.
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_.get(); }
    // Null on the window-surface path.
    SDL_Renderer* renderer() const { return renderer_.get(); }
    PresentPath presentPath() const { return path_; }
    bool headless() const { return headless_; }
    bool softwareRenderer() const { return software_; }
    bool vsync() const { return vsync_; }

    // Fullscreen toggles (F11, Alt+Enter) and window state changes; returns whether the event
    // was one of those.
    bool handleEvent(const SDL_Event& event);
    // Where no window manager would carry it out (X without one), the window itself covers its
    // display, borderless, and gets its place back afterwards; so the viewport, worked out from
    // the window's size, always matches the real window.
    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!fullscreen_); }
    bool fullscreen() const { return fullscreen_; }
    // Minimised or hidden: nothing is on screen, so the engine stops stepping.
    bool minimized() const { return minimized_ || hidden_; }

    // The window's size as the display server has it, which SDL's own idea of it can miss: on an
    // X display without a window manager, SDL takes a fullscreen request as granted while the
    // window keeps its size. Elsewhere SDL's size.
    SDL_Point systemPointSize() const;

    // The renderer's output in pixels (larger than the window's points on high DPI).
    SDL_Point pixelSize() const;
    SDL_Point pointSize() const;
    Viewport viewport() const;
    // Counts changes of the pixel size (resize, fullscreen, moving to a display of another DPI);
    // caches of rasterised sprites compare it to know when to start again.
    std::uint64_t pixelSizeGeneration() const { return pixelSizeGeneration_; }

    void setTargetFps(int fps) { targetFps_ = fps < 0 ? 0 : fps; }
    int targetFps() const { return targetFps_; }
    // Call once a frame, after drawing and before present() or rest(): sleeps whatever is left of
    // the frame period since the previous frame, unless this frame is presented and presents
    // already wait for vsync at or below the target rate. Never spins.
    void waitForNextFrame(bool presenting = true);
    // Shows the frame: on the window-surface path only `changed` (all of it when empty).
    void present(const std::vector<SDL_Rect>& changed = {});
    // Ends a frame that showed nothing new.
    void rest();
    // Whether the window was uncovered or otherwise lost what it showed since the last call.
    bool takeExposed();

private:
    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    void startVideo();
    void createRenderer(PresentPath wanted, Log* log);
    bool acceleratedIsHardware() const;
    void refreshPixelSize();
    bool ownsEvent(const SDL_Event& event) const;
    bool vsyncHoldsRate() const;
    void coverDisplay(bool on);

    bool headless_;
    bool videoStarted_ = false;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    PresentPath path_ = PresentPath::Renderer;
    bool software_ = false;
    bool exposed_ = false;
    bool vsync_ = false;
    bool fullscreen_ = false;
    // Fullscreen done by hand, and the windowed place to go back to.
    bool coveringDisplay_ = false;
    SDL_Rect windowedPlace_{0, 0, 0, 0};
    bool minimized_ = false;
    bool hidden_ = false;
    SDL_Point lastPixelSize_{0, 0};
    std::uint64_t pixelSizeGeneration_ = 0;
    int targetFps_;
    Uint64 lastPresent_ = 0;
    Uint64 lastFrame_ = 0;
    bool presentedLast_ = false;
    Uint64 deadline_ = 0;
    Uint64 sleptTicks_ = 0;
    // Smoothed seconds from one present to the next, less the limiter's own sleep: with working
    // vsync it stays near the display's refresh period.
    double busyInterval_ = -1.0;
};

}  // namespace engine
