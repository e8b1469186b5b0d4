#pragma once

#include <memory>
#include <string>

#include "app/Options.hpp"
#include "app/Script.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class ContentLibrary;
class Input;
class SqlitePrefs;
class RenderSystem;
class TestAdService;
class UiSystem;
class Window;
class World;
}  // namespace engine

namespace app {

class AutoPlayer;
class GameAssembly;

// The game binary: a window (or an offscreen one), the world with every platform system, the
// content, and the main loop with its automation (scripts, screenshots, state dumps).
class GameApp {
public:
    explicit GameApp(Options options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Runs until the game quits or the frame limit; returns the process exit code.
    int run();

private:
    // The exit status for a refused command line, settings file or save file.
    static constexpr int kRefused = 2;

    // False when the run ends here: a failure, or a save exported (status_ says which).
    bool setUp();
    bool openStore();
    void exportSave(const std::string& path);
    bool importSave(const std::string& path);
    void warnOfCommandsAfterTheEnd() const;
    int startScene() const;
    bool pumpEvents();
    // A press at a canvas point (from the bottom left) while the ad card shows goes to the card;
    // false when no card shows and the press is the game's.
    bool adTakesPress(engine::Vec2 canvasPoint);
    bool runCommands(std::int64_t frame);
    bool runCommand(const ScriptCommand& command);
    bool saveScreenshot(const std::string& path);
    bool screenshotDue(std::int64_t frame) const;
    bool writeDump(const std::string& path);
    float frameSeconds();
    void fail(const std::string& message, int status = 1);

    Options options_;
    std::string contentDir_;
    engine::Log log_;
    std::unique_ptr<engine::SqlitePrefs> prefs_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<GameAssembly> game_;
    engine::ContentLibrary* content_ = nullptr;  // game_'s
    engine::World* world_ = nullptr;             // game_'s
    engine::Input* input_ = nullptr;
    engine::UiSystem* ui_ = nullptr;
    engine::RenderSystem* render_ = nullptr;
    engine::TestAdService* ads_ = nullptr;
    std::unique_ptr<AutoPlayer> autoPlayer_;
    Script script_;
    std::size_t nextCommand_ = 0;
    std::int64_t frame_ = 0;
    std::uint64_t lastTicks_ = 0;
    bool failed_ = false;
    int status_ = 1;
};

}  // namespace app
