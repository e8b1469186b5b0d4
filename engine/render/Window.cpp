/*
 * Owns an SDL window and the way frames reach it: an SDL renderer or the window's own surface,
 * settled once at construction. The constructor starts video, creates the window, picks that path
 * and records the pixel size. Events then update the minimised, hidden, exposed and fullscreen
 * state. For pacing, `waitForNextFrame` comes before a frame and `present` or `rest` ends it; the
 * times they record tell the next wait how long to sleep and whether the display already holds the
 * rate.
 */
#include "engine/render/Window.hpp"

#include <SDL_syswm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/render/RenderError.hpp"

namespace engine {
namespace {

constexpr const char* kNoDisplay = "no display available; use --headless";

// GL drivers that rasterise on the processor; presenting through them costs more than the frame.
bool softwareGl(const char* name) {
    // A driver that gives no name counts as software, so an unknown one is not mistaken for
    // hardware. The names below match anywhere in the string, as drivers add details around them.
    if (name == nullptr) return true;
    for (const char* known : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SWR"}) {
        if (std::strstr(name, known) != nullptr) return true;
    }
    return false;
}

// A variable that is set but empty counts as not set.
bool hasValue(const char* variable) {
    return variable != nullptr && variable[0] != '\0';
}

// Whether SDL_VIDEODRIVER (a comma-separated list) names `driver`.
bool askedFor(const char* driver) {
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (hint == nullptr) return false;
    const std::string_view list(hint);
    std::size_t start = 0;
    // Compares whole entries: in "x11,offscreen" the second one spans 4 to 13. A missing comma is
    // read as the end of the list, and the start then moves past the end, which stops the loop.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        if (list.substr(start, comma - start) == driver) return true;
        start = comma + 1;
    }
    return false;
}

// The few Xlib calls that SDL does not wrap, from the libX11 that SDL's X11 driver has loaded.
// Nothing here links against Xlib; off X11 every answer is "unknown".
class Xlib {
public:
    // Loaded on first use and kept from then on; the class never unloads the library, so the
    // function pointers stay valid.
    static const Xlib& get() {
        static const Xlib lib;
        return lib;
    }
    // Speaks for the size query only; `windowManagerRuns` tests the functions it needs itself.
    bool loaded() const { return getAttributes_ != nullptr; }

    // -1 when unknown.
    int windowManagerRuns(Display* display) const {
        // `defaultRoot_` needs no test here because the constructor clears `internAtom_` when it
        // is missing.
        if (internAtom_ == nullptr || getProperty_ == nullptr || free_ == nullptr) return -1;
        // Window managers that follow the EWMH convention announce themselves by this property on
        // the root window. With True the atom is looked up but not created, so 0 means that no
        // client has ever used the name.
        const unsigned long check = internAtom_(display, "_NET_SUPPORTING_WM_CHECK", True);
        if (check == 0) return 0;
        unsigned long type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        // One item is enough, as only the property's existence matters. Xlib reports Success for a
        // missing property as well, which is why the item count is tested too.
        const int status = getProperty_(display, defaultRoot_(display), check, 0, 1, False,
                                        AnyPropertyType, &type, &format, &items, &after, &data);
        // Xlib allocated the buffer, so it has to go back through XFree.
        if (data != nullptr) free_(data);
        return status == Success && items > 0 ? 1 : 0;
    }

    bool size(Display* display, ::Window window, SDL_Point& out) const {
        if (!loaded()) return false;
        XWindowAttributes attributes{};
        // Zero is Xlib's sign of failure here; `out` is then left as it was.
        if (getAttributes_(display, window, &attributes) == 0) return false;
        out = SDL_Point{attributes.width, attributes.height};
        return true;
    }

private:
    Xlib() {
        handle_ = SDL_LoadObject("libX11.so.6");
        // The pointers stay null without the library, and each query then gives its "unknown"
        // answer.
        if (handle_ == nullptr) return;
        internAtom_ =
            reinterpret_cast<decltype(internAtom_)>(SDL_LoadFunction(handle_, "XInternAtom"));
        getProperty_ = reinterpret_cast<decltype(getProperty_)>(
            SDL_LoadFunction(handle_, "XGetWindowProperty"));
        free_ = reinterpret_cast<decltype(free_)>(SDL_LoadFunction(handle_, "XFree"));
        defaultRoot_ = reinterpret_cast<decltype(defaultRoot_)>(
            SDL_LoadFunction(handle_, "XDefaultRootWindow"));
        getAttributes_ = reinterpret_cast<decltype(getAttributes_)>(
            SDL_LoadFunction(handle_, "XGetWindowAttributes"));
        if (defaultRoot_ == nullptr) internAtom_ = nullptr;
    }

    void* handle_ = nullptr;
    unsigned long (*internAtom_)(Display*, const char*, int) = nullptr;
    int (*getProperty_)(Display*, ::Window, unsigned long, long, long, int, unsigned long,
                        unsigned long*, int*, unsigned long*, unsigned long*,
                        unsigned char**) = nullptr;
    int (*free_)(void*) = nullptr;
    ::Window (*defaultRoot_)(Display*) = nullptr;
    int (*getAttributes_)(Display*, ::Window, XWindowAttributes*) = nullptr;
};

bool x11Of(SDL_Window* window, SDL_SysWMinfo& info) {
    // SDL reads the version first to learn which layout of the structure the caller was built
    // with, so it must be filled in before the call.
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}

// False only where it is known that nobody carries out fullscreen requests.
bool windowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!x11Of(window, info)) return true;
    // The unknown answer, -1, differs from 0 and so counts as running.
    return Xlib::get().windowManagerRuns(info.info.x11.display) != 0;
}

}  // namespace

// Names must match exactly, in lowercase; anything else, the empty string included, gives no
// value.
std::optional<PresentPath> presentPathNamed(const std::string& name) {
    if (name == "automatic") return PresentPath::Automatic;
    if (name == "renderer") return PresentPath::Renderer;
    if (name == "surface") return PresentPath::WindowSurface;
    return std::nullopt;
}

// A negative frame rate is stored as 0, which switches the limiter off.
Window::Window(const WindowOptions& options)
    : headless_(options.headless), targetFps_(options.targetFps < 0 ? 0 : options.targetFps) {
    startVideo();
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options.width, options.height, flags));
    if (!window_) {
        // Copied before video is shut down, since that may change SDL's error text.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw RenderError("cannot create the window: " + error);
    }
    videoStarted_ = true;
    createRenderer(options.present, options.log);
    refreshPixelSize();
}

Window::~Window() {
    // The renderer depends on the window and the window on the video subsystem, so they go in this
    // order.
    renderer_.reset();
    window_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL counts subsystem starts, so each window takes its own reference even when video already
// runs. In that case the driver is fixed: a headless window accepts only the offscreen one, and a
// visible window leaves the hint alone.
void Window::startVideo() {
    const bool running = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (headless_) {
        if (running && std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") != 0) {
            throw RenderError(std::string("a headless window needs SDL's offscreen video driver, "
                                          "but video already runs on ") +
                              SDL_GetCurrentVideoDriver());
        }
        // Override priority makes this win over an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!running) {
        // Drops an "offscreen" left behind by an earlier headless window and returns to what the
        // environment says.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // Unless a driver is named, only the kinds of display the environment names are tried:
        // probing others only makes their libraries print complaints before ours, and SDL would
        // end on its offscreen driver, which shows nothing.
#if defined(__linux__) && !defined(__ANDROID__)
        if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
            std::string drivers;
            // With both variables set the list becomes "x11,wayland", and SDL tries them in that
            // order.
            if (hasValue(std::getenv("DISPLAY"))) drivers = "x11";
            if (hasValue(std::getenv("WAYLAND_DISPLAY"))) {
                drivers += drivers.empty() ? "wayland" : ",wayland";
            }
            if (drivers.empty()) throw RenderError(kNoDisplay, RenderError::Kind::NoDisplay);
            SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
        }
#endif
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (headless_)
            throw RenderError(std::string("cannot start offscreen video: ") + SDL_GetError());
        throw RenderError(kNoDisplay, RenderError::Kind::NoDisplay);
    }
    // Video has started by now, so each failure from here on gives its reference back before
    // throwing.
    if (SDL_GetNumVideoDisplays() < 1) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (headless_) throw RenderError("offscreen video has no display");
        throw RenderError(kNoDisplay, RenderError::Kind::NoDisplay);
    }
    // Without a display SDL falls back to drivers that show nothing, and the game would run on in a
    // window nobody sees; a window uses them only when they are asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    // Skipped when video was already running, because this call did not choose the driver then.
    if (!headless_ && !running && driver != nullptr &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !askedFor(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw RenderError(kNoDisplay, RenderError::Kind::NoDisplay);
    }
}

// Automatic tries a hardware renderer, then the window's surface, then SDL's software renderer.
// Renderer never uses the surface and keeps an accelerated renderer even if it draws on the
// processor. WindowSurface tries the surface first and falls back on the software renderer. A
// headless window skips the accelerated attempt and uses a surface only when asked to.
void Window::createRenderer(PresentPath wanted, Log* log) {
    // Without this SDL shows the software renderer's frame (and the window's surface) through a
    // GL texture, which on a machine without a graphics processor loads a GL rasteriser (memory,
    // start-up time and a copy per frame) just to put pixels where the display reads them.
    const bool viaGl = !headless_ && wanted != PresentPath::WindowSurface;
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, viaGl ? "1" : "0",
                            SDL_HINT_OVERRIDE);
    // Collects the reason for leaving the preferred path, for the log line at the end.
    std::string why;
    if (!headless_ && wanted != PresentPath::WindowSurface) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (wanted == PresentPath::Automatic) {
            if (!renderer_) {
                why = "no accelerated renderer";
            } else if (!acceleratedIsHardware()) {
                why = "the accelerated renderer draws on the processor";
                // SDL does not allow a renderer and a window surface on the same window, so the
                // rejected renderer must go before the surface is asked for.
                renderer_.reset();
            }
        }
    }
    if (!headless_ && !renderer_ && wanted != PresentPath::Renderer) {
        // The attempt above may have set the hint to "1". It has to be off before the surface is
        // created, or SDL could put a renderer behind it.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
        // Accepts only 32-bit pixels with red, green and blue in the order 0x00RRGGBB. Any other
        // layout falls through to a renderer.
        if (surface != nullptr && surface->format->BytesPerPixel == 4 &&
            surface->format->Rmask == 0x00ff0000u && surface->format->Gmask == 0x0000ff00u &&
            surface->format->Bmask == 0x000000ffu) {
            // `renderer_` stays null on this path; `pixelSize` and `present` work without it.
            path_ = PresentPath::WindowSurface;
            software_ = true;
            // Updating a surface is not taken to wait for the display, so the limiter sets the
            // pace.
            vsync_ = false;
            if (log != nullptr) {
                log->debug("display: frames composed in the window's surface (" +
                           (why.empty() ? std::string("asked for in settings") : why) + ")");
            }
            return;
        }
        why = surface == nullptr ? std::string("no window surface: ") + SDL_GetError()
                                 : "the window surface is not 32-bit XRGB";
    }
    path_ = PresentPath::Renderer;
    if (headless_ && wanted == PresentPath::WindowSurface) {
        SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
        if (surface != nullptr && surface->format->BytesPerPixel == 4 &&
            surface->format->Rmask == 0x00ff0000u) {
            path_ = PresentPath::WindowSurface;
            software_ = true;
            vsync_ = false;
            return;
        }
    }
    // An accelerated renderer that was kept above is used as it is.
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) throw RenderError(std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    // Read from the renderer that was created, since SDL may grant less than the flags asked for.
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // An offscreen window has no display to wait for, whatever its renderer claims.
    vsync_ = !headless_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    if (log != nullptr && !headless_) {
        log->debug(std::string("display: frames presented by SDL's ") + info.name + " renderer" +
                   (why.empty() ? "" : " (" + why + ")"));
    }
}

// Any doubt counts as software: a failed query, a missing GL function or no current context.
// Renderers not built on GL are taken at their word, and the prefix test covers SDL's "opengles2"
// as well as "opengl".
bool Window::acceleratedIsHardware() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) != 0) return false;
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0 || std::strcmp(info.name, "software") == 0) {
        return false;
    }
    if (std::strncmp(info.name, "opengl", 6) != 0) return true;
    // The renderer's context is current on this thread once it exists.
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr || SDL_GL_GetCurrentContext() == nullptr) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    return !softwareGl(reinterpret_cast<const char*>(getString(kGlRenderer)));
}

// Any type other than a window event is read as a key event, so only these two kinds may be passed
// in. An id of 0 belongs to no particular window and is accepted.
bool Window::ownsEvent(const SDL_Event& event) const {
    const Uint32 id = event.type == SDL_WINDOWEVENT ? event.window.windowID : event.key.windowID;
    return id == 0 || id == SDL_GetWindowID(window_.get());
}

// Returns true when the event was meant for the window itself and needs no further handling.
bool Window::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) {
        const SDL_Keycode key = event.key.keysym.sym;
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        const bool toggle =
            key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER));
        if (!toggle || !ownsEvent(event)) return false;
        // Repeats of a held key are swallowed without toggling, otherwise the window would flicker
        // between both states.
        if (!event.key.repeat) toggleFullscreen();
        return true;
    }
    if (event.type != SDL_WINDOWEVENT || !ownsEvent(event)) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            // Coming back into view sets the flag that `takeExposed` hands out.
            exposed_ = true;
            refreshPixelSize();
            return true;
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            return true;
        case SDL_WINDOWEVENT_SHOWN:
            hidden_ = false;
            exposed_ = true;
            return true;
        case SDL_WINDOWEVENT_EXPOSED:
            exposed_ = true;
            return true;
        // These do not set `exposed_`; a changed size shows in the generation counter instead.
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // The window manager can leave fullscreen on its own.
            fullscreen_ = coveringDisplay_ ||
                          (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
            refreshPixelSize();
            return true;
        default:
            return false;
    }
}

// Asks SDL for fullscreen, or covers the display by hand where no window manager would carry the
// request out. `coveringDisplay_` is tested first so that fullscreen is left the way it was
// entered, even if a window manager has started since. When SDL refuses, `fullscreen_` keeps its
// value.
void Window::setFullscreen(bool on) {
    if (coveringDisplay_ || (on && !headless_ && !windowManagerRuns(window_.get()))) {
        coverDisplay(on);
    } else if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) ==
               0) {
        fullscreen_ = on;
    }
    refreshPixelSize();
}

void Window::coverDisplay(bool on) {
    SDL_Window* w = window_.get();
    if (on == coveringDisplay_) return;
    if (on) {
        SDL_Rect bounds{};
        // Without the display's bounds nothing has been changed yet, and both flags stay as they
        // were.
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(w), &bounds) != 0) return;
        // The place and size are saved before the border goes and the window moves, as those steps
        // overwrite them.
        SDL_GetWindowPosition(w, &windowedPlace_.x, &windowedPlace_.y);
        SDL_GetWindowSize(w, &windowedPlace_.w, &windowedPlace_.h);
        SDL_SetWindowBordered(w, SDL_FALSE);
        SDL_SetWindowPosition(w, bounds.x, bounds.y);
        SDL_SetWindowSize(w, bounds.w, bounds.h);
    } else {
        SDL_SetWindowBordered(w, SDL_TRUE);
        SDL_SetWindowSize(w, windowedPlace_.w, windowedPlace_.h);
        SDL_SetWindowPosition(w, windowedPlace_.x, windowedPlace_.y);
    }
    // Marks a fullscreen state that SDL's window flags do not show, so that later size events do
    // not reset `fullscreen_`.
    coveringDisplay_ = on;
    fullscreen_ = on;
}

// Asks the X server for the window's size instead of relying on the one SDL keeps; off X11, or
// when the query fails, SDL's answer is used.
SDL_Point Window::systemPointSize() const {
    SDL_SysWMinfo info;
    SDL_Point size{0, 0};
    if (x11Of(window_.get(), info) &&
        Xlib::get().size(info.info.x11.display, info.info.x11.window, size)) {
        return size;
    }
    return pointSize();
}

SDL_Point Window::pixelSize() const {
    SDL_Point size{0, 0};
    // Without a renderer, or when it cannot tell, the window's own pixel size is used.
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y) != 0) {
        SDL_GetWindowSizeInPixels(window_.get(), &size.x, &size.y);
    }
    return size;
}

SDL_Point Window::pointSize() const {
    SDL_Point size{0, 0};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

Viewport Window::viewport() const {
    const SDL_Point pixels = pixelSize();
    const SDL_Point points = pointSize();
    return Viewport(pixels.x, pixels.y, points.x, points.y);
}

// The counter rises only when the size really differs, so several events for one resize count
// once.
void Window::refreshPixelSize() {
    const SDL_Point size = pixelSize();
    if (size.x != lastPixelSize_.x || size.y != lastPixelSize_.y) {
        lastPixelSize_ = size;
        ++pixelSizeGeneration_;
    }
}

// The caller must have ruled out a target of 0, because the period divides by it.
bool Window::vsyncHoldsRate() const {
    if (!vsync_) return false;
    // At 60 frames per second a period is 16.7 ms, so the averaged interval must reach about 14.2
    // ms to pass the test at the end.
    const double period = 1.0 / double(targetFps_);
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    // At a target of 60, a 144 Hz display would let frames through too fast, while one reporting
    // 61 is still accepted.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 &&
        mode.refresh_rate > targetFps_ + 1) {
        return false;
    }
    // Until presents have been timed, trust the driver's word.
    // A present that blocks for most of a period is the display's pace; one that is merely slow
    // (a loaded machine) is not, and the limiter still has to hold the rate.
    return busyInterval_ < 0.0 || busyInterval_ >= 0.85 * period;
}

void Window::waitForNextFrame(bool presenting) {
    sleptTicks_ = 0;
    // The order matters: a target of 0 is caught before `vsyncHoldsRate` divides by it. Clearing
    // the deadline makes the next limited frame start a new schedule.
    if (targetFps_ <= 0 || lastFrame_ == 0 || (presenting && vsyncHoldsRate())) {
        deadline_ = 0;
        return;
    }
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 period = frequency / Uint64(targetFps_);
    const Uint64 now = SDL_GetPerformanceCounter();
    // Deadlines follow each other by whole periods so that sleeps cut to milliseconds do not add
    // up; after a frame that overran by more than a period the schedule restarts.
    Uint64 deadline = deadline_ + period;
    // With a 20 ms period and an old deadline of 100, the next is 120. At 130 it is kept and the
    // frame starts at once, to catch up; at 145 it is dropped in favour of the last frame's end
    // plus 20.
    if (deadline_ == 0 || deadline + period < now) deadline = lastFrame_ + period;
    deadline_ = deadline;
    if (now >= deadline) return;
    // Rounded down, so 6.9 ms left asks for a sleep of 6.
    const Uint32 ms = Uint32((deadline - now) * 1000 / frequency);
    if (ms == 0) return;
    SDL_Delay(ms);
    // Measured rather than taken from `ms`, since a sleep can last longer than asked; `present`
    // subtracts it.
    sleptTicks_ = SDL_GetPerformanceCounter() - now;
}

// An empty list updates the whole surface. The renderer path ignores the list, as it presents
// complete frames.
void Window::present(const std::vector<SDL_Rect>& changed) {
    if (path_ == PresentPath::WindowSurface) {
        if (changed.empty()) {
            SDL_UpdateWindowSurface(window_.get());
        } else {
            SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), int(changed.size()));
        }
    } else {
        SDL_RenderPresent(renderer_.get());
    }
    // Taken after the present returns, so that time spent blocked on the display is included.
    const Uint64 now = SDL_GetPerformanceCounter();
    // Only present-to-present intervals tell whether presents wait for the display.
    if (presentedLast_ && lastPresent_ != 0) {
        const double frequency = double(SDL_GetPerformanceFrequency());
        // The limiter's own sleep is taken out, or it would look like the display's pace: 16.7 ms
        // with 10 ms slept counts as 6.7.
        const double busy = double(now - lastPresent_ - sleptTicks_) / frequency;
        // The first sample is taken whole; later ones weigh a tenth, so an average of 16 ms and a
        // sample of 6 give 15.
        busyInterval_ = busyInterval_ < 0.0 ? busy : busyInterval_ * 0.9 + busy * 0.1;
    }
    sleptTicks_ = 0;
    lastPresent_ = now;
    lastFrame_ = now;
    presentedLast_ = true;
}

// Ends a frame that presented nothing. The limiter still counts from here, but the next present is
// not timed, because its interval would span the idle frame.
void Window::rest() {
    sleptTicks_ = 0;
    lastFrame_ = SDL_GetPerformanceCounter();
    presentedLast_ = false;
}

// Reads and clears in one step, so an exposure is reported once.
bool Window::takeExposed() {
    return std::exchange(exposed_, false);
}

}  // namespace engine
