#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameAssembly.hpp"
#include "app/PlatformSystems.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/prefs/MemoryPrefs.hpp"

extern char** environ;

namespace {

// Runs the real binary, `vorpello --headless --scene 6 --frames 1`, from exec to exit: loading
// the program and its libraries, SDL, the window, the store, the content, the first frame drawn
// and presented, and then the shutdown. Timing inside main() would leave out the dynamic loading,
// which is part of what a player waits for; the shutdown is the price of measuring from outside,
// so the figure is an upper bound of the time to the first frame.
void BM_StartToFirstFrame(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("vorpello-bench-start-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    std::vector<std::string> args = {VORPELLO_BINARY, "--headless", "--scene",    "6",
                                     "--frames",      "1",          "--data-dir", data.string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the game binary");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        const auto end = std::chrono::steady_clock::now();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game binary failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Loading a scene (the argument is its index) into a new world with a new content library, so
// that nothing is cached from the iteration before: reading, checking and building the scene and
// its templates and making its clips, as World::loadSceneNow does it at start-up. Only the load
// is timed. No window: sprites are rasterised when first drawn, which is not part of the load.
void BM_LoadScene(benchmark::State& state) {
    const std::string contentDir = VORPELLO_CONTENT_DIR;
    engine::Log log;
    log.setEcho(false);
    const nlohmann::json settings = app::readSettings(contentDir);
    for (auto _ : state) {
        engine::MemoryPrefs prefs;
        app::GameAssembly game(prefs, log, 7,
                               app::PlatformSetup::fromSettings(contentDir, settings));
        const auto start = std::chrono::steady_clock::now();
        const bool loaded = game.world().loadSceneNow(int(state.range(0)));
        const auto end = std::chrono::steady_clock::now();
        if (!loaded) {
            state.SkipWithError("the scene did not load");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_LoadScene)
    ->ArgName("scene")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
