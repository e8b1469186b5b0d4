#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace app {

// One line of an automation script: `FRAME COMMAND ARGS`.
struct ScriptCommand {
    enum class Kind { Tap, TapAt, Hold, Release, KeyDown, KeyUp, Screenshot, Dump };

    int line = 0;
    std::int64_t frame = 0;
    Kind kind = Kind::Tap;
    std::string argument;  // object path, key name or file path
    engine::Vec2 point;    // tap-at, in canvas units
};

struct Script {
    std::string fileName;
    std::vector<ScriptCommand> commands;  // in frame order, then line order

    // Reads a script; on a bad line, `error` names the file and line.
    static Script parse(const std::string& text, const std::string& fileName, std::string& error);
    static Script load(const std::string& path, std::string& error);

    std::string where(const ScriptCommand& command) const {
        return fileName + ":" + std::to_string(command.line);
    }
};

}  // namespace app
