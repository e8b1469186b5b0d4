#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ScreenshotRequest {
    std::int64_t frame;
    std::string path;
};

// The command line of the game binary (see `vorpello --help`).
struct Options {
    bool headless = false;
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<float> fixedDt;
    std::optional<std::int64_t> frames;
    std::optional<int> scene;
    std::optional<std::string> script;
    std::vector<ScreenshotRequest> screenshots;
    std::optional<std::string> dumpState;
    std::optional<std::string> contentDir;
    // Headless: compose every frame rather than only the frames a screenshot reads.
    bool drawEveryFrame = false;
    // The dinosaur plays itself (jumps ground hazards, ducks under birds).
    bool autoplay = false;
    std::optional<std::string> exportSave;
    std::optional<std::string> importSave;
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
