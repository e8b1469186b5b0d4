// An automation script (--script). A script that reads must hold only what the game can run:
// commands in frame order, frames from 0, taps on the canvas.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/Script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const app::Script script = app::Script::parse(text, "fuzz.txt", error);
    if (!error.empty()) {
        if (!script.commands.empty()) std::abort();
        return 0;
    }
    std::int64_t previous = 0;
    for (const auto& command : script.commands) {
        if (command.frame < previous) std::abort();
        previous = command.frame;
        if (command.kind == app::ScriptCommand::Kind::TapAt) {
            const auto p = command.point;
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < 0 || p.x > 1920 || p.y < 0 ||
                p.y > 1080) {
                std::abort();
            }
        }
    }
    return 0;
}
