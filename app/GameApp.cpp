/*
 * Sets up the progress store, the window and the game world, then drives them frame by frame until
 * a quit, the frame limit or a failure. In each turn of run(), events come first, then script
 * input and the automatic player, then the world's step, and only after it the screenshots and
 * dumps that show its result. The world, input, UI, ad and render pointers are borrowed from the
 * assembly and are valid only while it lives. Failures go through fail(), which prints and records
 * them, while the calling code returns early to end the run.
 */
#include "app/GameApp.hpp"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/AutoPlayer.hpp"
#include "app/GameAssembly.hpp"
#include "app/SaveFile.hpp"
#include "app/StateDump.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ContentLibrary.hpp"
#include "engine/input/Input.hpp"
#include "engine/prefs/SqlitePrefs.hpp"
#include "engine/render/RenderError.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Window.hpp"
#include "engine/services/Application.hpp"
#include "engine/services/TestAdService.hpp"
#include "engine/ui/UiSystem.hpp"

namespace app {

namespace {

// Headless runs without --fixed-dt use this constant step, so game time does not depend on how
// fast the machine runs.
constexpr float kHeadlessFrame = 1.0f / 60.0f;

// An object by slash path from a root, inactive ones included (so a script can be told why it
// cannot tap one).
engine::Object* findAny(engine::World& world, const std::string& path) {
    const auto slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (const auto& root : world.roots()) {
        // "A/B/C" is split into the root name "A" and the rest "B/C". When several roots share a
        // name, one that lacks the rest is passed over and the search goes on.
        if (root->name() != rootName) continue;
        if (slash == std::string::npos) return root.get();
        if (engine::Transform* t = root->transform().find(path.substr(slash + 1)))
            return &t->object();
    }
    return nullptr;
}

// Where a mouse or finger press lands on the canvas, from its bottom left.
engine::Vec2 pressOnCanvas(const engine::Viewport& viewport, const SDL_Event& event) {
    // SDL gives finger positions as fractions of the window and mouse positions in window
    // coordinates, so each needs its own conversion. The event must be one of the two press types,
    // because any other would be read through the wrong union member.
    const engine::Vec2 canvas =
        event.type == SDL_FINGERDOWN
            ? viewport.normalizedToCanvas({event.tfinger.x, event.tfinger.y})
            : viewport.pointToCanvas({float(event.button.x), float(event.button.y)});
    // The viewport counts y downwards from the top, so y = 0 becomes kCanvasHeight here.
    return {canvas.x, engine::Viewport::kCanvasHeight - canvas.y};
}

// The player looked away: another window took the focus, or this one was minimised.
bool losesFocus(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                             event.window.event == SDL_WINDOWEVENT_MINIMIZED);
}

}  // namespace

GameApp::GameApp(Options options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    // The world's components talk to the systems and the window; take it down first.
    autoPlayer_.reset();
    // The automatic player holds a reference to the world and the assembly was given a raw pointer
    // to the window, which fixes this order.
    game_.reset();
    window_.reset();
    // Flushed after the game is gone, so anything stored during its teardown is included. prefs_
    // is null when setUp() ended before opening the store.
    if (prefs_) prefs_->flush();
    SDL_Quit();
}

// The status becomes the exit code only when setUp() fails; once the loop is running, run()
// returns 1 for a failure whatever was passed here.
void GameApp::fail(const std::string& message, int status) {
    std::fprintf(stderr, "vorpello: %s\n", message.c_str());
    failed_ = true;
    status_ = status;
}

bool GameApp::setUp() {
    contentDir_ = options_.contentDir.value_or(VORPELLO_CONTENT_DIR);
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        fail(std::string("cannot start SDL: ") + SDL_GetError());
        return false;
    }
    log_.setMinimumEchoLevel(engine::LogLevel::Warning);

    // Exporting comes before the content folder, settings and window are touched, so it works
    // without them. Success also returns false, and status_ tells run() which of the two it was.
    if (options_.exportSave) {
        if (openStore()) exportSave(*options_.exportSave);
        return false;
    }
    std::error_code ignored;
    // The error_code overload makes a path that cannot be examined count as no directory instead
    // of throwing.
    if (!std::filesystem::is_directory(contentDir_, ignored)) {
        fail("the content folder " + contentDir_ +
                 " does not exist (--content names a folder with scenes/, art/ and settings.json)",
             kRefused);
        return false;
    }
    nlohmann::json settings;
    try {
        settings = readSettings(contentDir_);
    } catch (const std::exception& e) {
        fail(e.what(), kRefused);
        return false;
    }
    engine::WindowOptions windowOptions;
    windowOptions.headless = options_.headless;
    windowOptions.targetFps = options_.headless ? 0 : settings.value("targetFps", 60);
    windowOptions.log = &log_;
    // readSettings checked the name.
    windowOptions.present = engine::presentPathNamed(settings.value("present", "automatic"))
                                .value_or(engine::PresentPath::Automatic);
    try {
        window_ = std::make_unique<engine::Window>(windowOptions);
    } catch (const engine::RenderError& e) {
        fail(e.what());
        return false;
    }
    if (!openStore()) return false;
    // The import needs the open store and has to finish before the assembly is built on it, so
    // that the game starts from the imported progress.
    if (options_.importSave && !importSave(*options_.importSave)) return false;

    PlatformSetup setup;
    try {
        setup = PlatformSetup::fromSettings(contentDir_, settings);
    } catch (const std::exception& e) {
        fail(e.what());
        return false;
    }
    setup.silent = options_.headless;
    setup.launchUrls = !options_.headless;
    setup.window = window_.get();
    // Without --seed the clock's tick count is used, so runs differ; a run that must be repeatable
    // has to pass a seed.
    const std::uint64_t seed = options_.seed.value_or(
        std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    game_ = std::make_unique<GameAssembly>(*prefs_, log_, seed, std::move(setup));
    world_ = &game_->world();
    content_ = &game_->content();
    const PlatformSystems& systems = game_->systems();
    input_ = &systems.input;
    ads_ = &systems.ads;
    ui_ = &systems.ui;
    render_ = systems.render;
    engine::World& world = *world_;
    // Headless frames are looked at only by screenshots.
    if (options_.headless) {
        render_->setSchedule(options_.drawEveryFrame ? engine::RenderSystem::Schedule::EveryFrame
                                                     : engine::RenderSystem::Schedule::OnRequest);
    }
    if (options_.autoplay) {
        // hand(true) builds the press callback and hand(false) the release one. The path is looked
        // up on every call, so no pointer to a control is kept across scene changes. A missing
        // control is ignored and a refusal is only logged, whereas the same refusal in a script
        // ends the run.
        const auto hand = [this](bool press) {
            return [this, press](const std::string& path) {
                engine::Object* control = findAny(*world_, path);
                if (control == nullptr) return;
                const std::string why = press ? ui_->press(*control) : ui_->release(*control);
                if (!why.empty()) log_.debug("autoplay: " + why);
            };
        };
        autoPlayer_ =
            std::make_unique<AutoPlayer>(world, AutoPlayer::Hands{hand(true), hand(false)});
    }

    if (options_.script) {
        std::string error;
        script_ = Script::load(*options_.script, error);
        if (!error.empty()) {
            fail(error);
            return false;
        }
        warnOfCommandsAfterTheEnd();
    }
    // Loaded last, once the systems, the automatic player and the script are ready.
    if (!world.loadSceneNow(startScene())) {
        fail("the first scene could not be loaded (see the log above)");
        return false;
    }
    // The clock starts after the scene has loaded, so loading time is not counted in the first
    // frame.
    lastTicks_ = SDL_GetPerformanceCounter();
    return true;
}

// Asked before the step, because a headless frame is drawn only on request. The early break relies
// on script commands being ordered by frame.
bool GameApp::screenshotDue(std::int64_t frame) const {
    for (const auto& shot : options_.screenshots) {
        if (shot.frame == frame) return true;
    }
    for (std::size_t i = nextCommand_; i < script_.commands.size(); ++i) {
        const ScriptCommand& command = script_.commands[i];
        if (command.frame > frame) break;
        if (command.kind == ScriptCommand::Kind::Screenshot) return true;
    }
    return false;
}

bool GameApp::openStore() {
    try {
        prefs_ = std::make_unique<engine::SqlitePrefs>(
            engine::SqlitePrefs::defaultPath(options_.dataDir), log_);
    } catch (const std::exception& e) {
        fail(std::string("cannot prepare the data folder: ") + e.what());
        return false;
    }
    return true;
}

void GameApp::exportSave(const std::string& path) {
    // Refused before SaveFile::write is reached, so an existing file at the path is left as it
    // was.
    if (!prefs_->wasRead()) {
        fail("nothing exported: the progress store " + prefs_->path() +
             " could not be read (see the warning above)");
        return;
    }
    std::string error;
    if (!SaveFile::write(path, prefs_->entries(), error)) {
        fail(error);
        return;
    }
    // status_ starts at 1 and setUp() returns false after an export, so success has to be set
    // explicitly.
    status_ = 0;
}

bool GameApp::importSave(const std::string& path) {
    std::string error;
    const auto entries = SaveFile::read(path, error);
    // The file is read completely before the store is touched, so a bad file leaves the progress
    // unchanged and exits with kRefused. A failure of the store itself exits with 1.
    if (!entries) {
        fail("nothing imported: " + error, kRefused);
        return false;
    }
    if (!prefs_->replaceAll(*entries, error)) {
        fail("nothing imported: " + error);
        return false;
    }
    return true;
}

void GameApp::warnOfCommandsAfterTheEnd() const {
    if (!options_.frames) return;
    std::size_t late = 0;
    const ScriptCommand* first = nullptr;
    for (const ScriptCommand& command : script_.commands) {
        // The last frame still runs its commands: with --frames 100, a command at 100 is in time
        // and one at 101 is late.
        if (command.frame <= *options_.frames) continue;
        if (first == nullptr) first = &command;
        ++late;
    }
    if (first == nullptr) return;
    // This is only a warning and the run goes on. The casts match %lld on platforms where
    // std::int64_t is not long long, and the temporary string lives until fprintf returns.
    std::fprintf(stderr, "vorpello: %s: frame %lld is after the last frame (--frames %lld); %s\n",
                 script_.where(*first).c_str(), static_cast<long long>(first->frame),
                 static_cast<long long>(*options_.frames),
                 late == 1 ? "this command does not run"
                           : (std::to_string(late) + " commands from here on do not run").c_str());
}

int GameApp::startScene() const {
    return options_.scene.value_or(0);
}

float GameApp::frameSeconds() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const float real = float(double(now - lastTicks_) / double(SDL_GetPerformanceFrequency()));
    // Updated even when a fixed step is returned below, so the next measurement still spans one
    // frame. --fixed-dt wins over the headless step, which wins over real time.
    lastTicks_ = now;
    if (options_.fixedDt) return *options_.fixedDt;
    if (options_.headless) return kHeadlessFrame;
    // The whole real time: the world decides how much of a long frame counts as game time.
    return real;
}

bool GameApp::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) return false;
        // The window handles the event before its viewport is used to place a press.
        window_->handleEvent(event);
        if (losesFocus(event)) world_->system<engine::Application>()->noteFocusLost();
        const bool press = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN;
        // A press taken by the ad card skips the game's input, but the matching release is still
        // passed on.
        if (press && adTakesPress(pressOnCanvas(window_->viewport(), event))) continue;
        input_->handleEvent(event);
    }
    return true;
}

bool GameApp::adTakesPress(engine::Vec2 canvasPoint) {
    // The card is drawn over everything: while it shows, no press reaches the game below.
    if (!ads_->showing()) return false;
    ads_->handlePress(canvasPoint);
    return true;
}

bool GameApp::runCommand(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    // Returns false so that a failing command can report and return in one expression.
    auto error = [&](const std::string& message) {
        fail(script_.where(command) + ": " + message);
        return false;
    };
    auto control = [&]() -> engine::Object* {
        engine::Object* found = findAny(*world_, command.argument);
        // Already reported here, so the caller only has to return false on null.
        if (found == nullptr) error("no object at '" + command.argument + "'");
        return found;
    };
    try {
        switch (command.kind) {
            case Kind::Tap:
            case Kind::Hold:
            case Kind::Release: {
                engine::Object* target = control();
                if (target == nullptr) return false;
                const std::string why = command.kind == Kind::Tap    ? ui_->tap(*target)
                                        : command.kind == Kind::Hold ? ui_->press(*target)
                                                                     : ui_->release(*target);
                // The UI calls answer with an empty text on success and otherwise with the reason,
                // which ends the run as a script error.
                return why.empty() || error(why);
            }
            case Kind::TapAt:
                // Unlike a tap on a named object, a tap at a point cannot fail the script: what
                // tapAt returns is not looked at.
                if (!adTakesPress(command.point)) ui_->tapAt(command.point);
                return true;
            case Kind::KeyDown:
                input_->pressKey(command.argument);
                return true;
            case Kind::KeyUp:
                input_->releaseKey(command.argument);
                return true;
            case Kind::Screenshot:
            case Kind::Dump:
                return true;  // after the frame is drawn
        }
    } catch (const std::exception& e) {
        // An exception from the calls above is reported with the command's place in the script.
        return error(e.what());
    }
    return true;
}

bool GameApp::runCommands(std::int64_t frame) {
    // Uses its own index and leaves nextCommand_ alone: screenshotDue() and the loop after the
    // step still have to see this frame's Screenshot and Dump commands. That later loop moves
    // nextCommand_ past the frame, which keeps input commands from running twice.
    for (std::size_t i = nextCommand_; i < script_.commands.size(); ++i) {
        const ScriptCommand& command = script_.commands[i];
        if (command.frame > frame) break;
        if (!runCommand(command)) return false;
    }
    return true;
}

bool GameApp::saveScreenshot(const std::string& path) {
    try {
        render_->renderer().savePng(path);
        return true;
    } catch (const std::exception& e) {
        fail("cannot save the screenshot " + path + ": " + e.what());
        return false;
    }
}

bool GameApp::writeDump(const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) {
        // The replace handler swaps invalid UTF-8 for a replacement character, where the default
        // would throw.
        out << dumpState(*world_, frame_)
                   .dump(1, ' ', false, nlohmann::json::error_handler_t::replace)
            << '\n';
    }
    if (!out) {
        fail("cannot write the state dump " + path);
        return false;
    }
    return true;
}

int GameApp::run() {
    if (!setUp()) return status_;
    auto* application = world_->system<engine::Application>();
    // With --frames 0 no frame is stepped, but setUp() has run and the final state dump is still
    // written.
    while (!options_.frames || frame_ < *options_.frames) {
        if (!pumpEvents()) break;
        // The continue comes before the frame counter, so time spent minimised uses up neither
        // --frames nor script frames. Waiting with a null event leaves what arrived in the queue
        // for pumpEvents().
        if (window_->minimized() && !options_.headless) {
            // Like a phone app in the background: nothing moves, and no time jump on return.
            SDL_WaitEventTimeout(nullptr, 100);
            lastTicks_ = SDL_GetPerformanceCounter();
            continue;
        }
        ++frame_;
        if (!runCommands(frame_)) return 1;
        if (autoPlayer_) autoPlayer_->look();
        // The request has to come before the step, or savePng() below would have no picture of
        // this frame in a headless run.
        if (screenshotDue(frame_)) render_->requestFrame();
        input_->setViewport(window_->viewport());
        // Set after the script and the automatic player have acted, so an ad opened or closed by
        // them counts in this very step.
        input_->setBlocked(ads_->showing());
        world_->step(frameSeconds());

        for (; nextCommand_ < script_.commands.size() &&
               script_.commands[nextCommand_].frame <= frame_;
             ++nextCommand_) {
            const ScriptCommand& command = script_.commands[nextCommand_];
            if (command.kind == ScriptCommand::Kind::Screenshot &&
                !saveScreenshot(command.argument))
                return 1;
            if (command.kind == ScriptCommand::Kind::Dump && !writeDump(command.argument)) return 1;
        }
        for (const auto& shot : options_.screenshots) {
            if (shot.frame == frame_ && !saveScreenshot(shot.path)) return 1;
        }
        // Checked after the screenshots and dumps, so the frame that asked to quit still gets its
        // output.
        if (application->quitRequested()) break;
        if (!options_.headless) {
            // Nothing changed: the window still shows this frame.
            const bool drew = render_->drewLastFrame();
            if (drew) {
                window_->present(render_->changedAreas());
            } else {
                window_->rest();
            }
            window_->waitForNextFrame(drew);
        }
    }
    // Also reached when the player quits or closes the window, but not after a failure that
    // returned from the loop.
    if (options_.dumpState && !writeDump(*options_.dumpState)) return 1;
    return failed_ ? 1 : 0;
}

}  // namespace app
