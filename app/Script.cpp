/*
 * Turns the text of an automation script into a list of commands ordered by frame. load reads the
 * whole file and hands it to parse, which drops comments, splits each line into words and checks
 * them against the table of command shapes. The first bad line stops the work and yields a script
 * without commands. A script of blank lines has none either, so callers must look at `error`,
 * which is written only on failure and should be empty beforehand.
 */
#include "app/Script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/render/Viewport.hpp"

namespace app {

namespace {

using Kind = ScriptCommand::Kind;
constexpr float kCanvasWidth = engine::Viewport::kCanvasWidth;
constexpr float kCanvasHeight = engine::Viewport::kCanvasHeight;

struct CommandShape {
    Kind kind;
    int arguments;  // words after the command
};

// tap-at is the one command with two words after it. parse stores parts[2] as the argument of all
// the others, so a command with another number of words needs its own branch there.
const std::map<std::string, CommandShape>& commandShapes() {
    static const std::map<std::string, CommandShape> shapes = {
        {"tap", {Kind::Tap, 1}},
        {"tap-at", {Kind::TapAt, 2}},
        {"hold", {Kind::Hold, 1}},
        {"release", {Kind::Release, 1}},
        {"key-down", {Kind::KeyDown, 1}},
        {"key-up", {Kind::KeyUp, 1}},
        {"screenshot", {Kind::Screenshot, 1}},
        {"dump", {Kind::Dump, 1}},
    };
    return shapes;
}

// The whole word must be used up: for "12px" stof stops after 2 of 4 characters, so it is refused.
// stof also accepts "nan" and "inf", which is why parse tests for finite values.
bool toFloat(const std::string& word, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(word, &used);
        return used == word.size();
    } catch (const std::exception&) {
        return false;
    }
}

// Splits at any run of white space, which also removes the carriage return of Windows line ends.
// There is no quoting, so an argument cannot contain a space.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

}  // namespace

Script Script::parse(const std::string& text, const std::string& fileName, std::string& error) {
    Script script;
    script.fileName = fileName;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& message) {
        error = fileName + ":" + std::to_string(number) + ": " + message;
        return Script{fileName, {}};
    };
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++number;
        // A '#' starts a comment anywhere in the line, even inside an argument.
        const auto hash = line.find('#');
        const std::vector<std::string> parts =
            words(hash == std::string::npos ? line : line.substr(0, hash));
        if (parts.empty()) continue;
        ScriptCommand command;
        command.line = number;
        const std::string& frameWord = parts[0];
        auto [ptr, ec] =
            std::from_chars(frameWord.data(), frameWord.data() + frameWord.size(), command.frame);
        // "12a" fails because parsing stops before the end of the word, and "+5" because
        // from_chars takes no plus sign. "-1" parses but is negative.
        if (ec != std::errc() || ptr != frameWord.data() + frameWord.size() || command.frame < 0) {
            return fail("expected a frame number, not '" + frameWord + "'");
        }
        if (parts.size() < 2) return fail("missing command after the frame number");
        auto shape = commandShapes().find(parts[1]);
        if (shape == commandShapes().end()) return fail("unknown command '" + parts[1] + "'");
        command.kind = shape->second.kind;
        // "10 tap-at 960 540" has 4 words; less the frame and the command, 2 remain, as the table
        // demands.
        if (int(parts.size()) - 2 != shape->second.arguments) {
            return fail("'" + parts[1] + "' expects " + std::to_string(shape->second.arguments) +
                        " argument(s)");
        }
        if (command.kind == Kind::TapAt) {
            // Not-a-number has to be caught here, since all four comparisons of the canvas test
            // below would be false for it.
            if (!toFloat(parts[2], command.point.x) || !toFloat(parts[3], command.point.y) ||
                !std::isfinite(command.point.x) || !std::isfinite(command.point.y)) {
                return fail("tap-at expects two numbers (canvas units), not '" + parts[2] + " " +
                            parts[3] + "'");
            }
            const engine::Vec2 p = command.point;
            // The edges belong to the canvas. The message spells out its limits, so it must change
            // along with the two constants.
            if (p.x < 0.0f || p.x > kCanvasWidth || p.y < 0.0f || p.y > kCanvasHeight) {
                return fail("tap-at " + parts[2] + " " + parts[3] +
                            " is off the canvas (x from 0 to 1920, y from 0 to 1080)");
            }
        } else {
            command.argument = parts[2];
        }
        script.commands.push_back(std::move(command));
    }
    std::stable_sort(
        script.commands.begin(), script.commands.end(),
        [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    return script;
}

Script Script::load(const std::string& path, std::string& error) {
    std::error_code ignored;
    // Opening a folder as a file succeeds on some platforms, so it is ruled out first. A missing
    // path is no folder and fails at the open below.
    if (std::filesystem::is_directory(path, ignored)) {
        error = path + ": is a folder, not a script";
        return {};
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) text << file.rdbuf();
    // Only the file's state is tested. An empty file sets the fail flag on `text` instead, and so
    // loads as an empty script.
    if (!file || file.bad()) {
        error = path + ": cannot read the script";
        return {};
    }
    return parse(text.str(), path, error);
}

}  // namespace app
