/*
 * Turns the command line into an Options value or an error message. parseOptions() walks the
 * arguments once: flags are set directly, while options with a value go through a table of
 * handlers that check and store it, an empty returned text meaning success. The first problem ends
 * the parse. Checks that compare two options wait until the walk is over, so the order of the
 * arguments does not matter to them.
 */
#include "app/Options.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace app {

namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
    // The whole text has to be consumed: "12x" stops at the x and is refused. from_chars also
    // rejects leading spaces, a plus sign, values out of range, and a minus sign when T is
    // unsigned.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool parseFloat(const std::string& text, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(text, &used);
        // stof stops quietly at trailing text, so "0.5s" gives used = 3 against a size of 4 and is
        // refused. It also accepts "inf" and "nan", which isfinite turns away; text without a
        // number, or out of range, throws.
        return used == text.size() && std::isfinite(out);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::string usage() {
    // This text is separate from the parsing below, so a new option has to be added in both
    // places.
    return "Usage: vorpello [options]\n"
           "\n"
           "  --headless              run with an offscreen window and silent audio\n"
           "  --data-dir DIR          keep the progress store in DIR\n"
           "  --seed N                seed the random numbers (default: from the clock)\n"
           "  --fixed-dt SECONDS      advance every frame by exactly this much time\n"
           "  --frames N              stop after N frames\n"
           "  --scene INDEX           start in this scene instead of the main menu\n"
           "  --script FILE           run automation commands (FRAME COMMAND ARGS per line)\n"
           "  --screenshot FRAME:PATH save a PNG of that frame (may be repeated)\n"
           "  --dump-state PATH       write the state as JSON at the end of the run\n"
           "  --content DIR           read scenes, art and sounds from DIR\n"
           "  --autoplay              the dinosaur plays itself: jumps and ducks past hazards\n"
           "  --draw-every-frame      headless: draw every frame, not only screenshots\n"
           "  --export-save FILE      write the progress store to FILE as JSON and exit\n"
           "  --import-save FILE      replace the progress store with FILE before the first frame\n"
           "  --help                  show this text\n"
           "  --version               show the version\n"
           "\n"
           "Controls: Up/W/Space jump, Down/S duck, Escape back, F11 or Alt+Enter fullscreen.\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    // Returns a copy of the result, so the options read before the error come back with it.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };

    using Handler = std::function<std::string(const std::string&)>;
    // The handlers write into result through references to locals, so the table must not outlive
    // this call.
    const std::map<std::string, Handler> withValue = {
        {"--data-dir",
         [&](const std::string& v) {
             o.dataDir = v;
             return std::string();
         }},
        {"--content",
         [&](const std::string& v) {
             o.contentDir = v;
             return std::string();
         }},
        {"--export-save",
         [&](const std::string& v) {
             o.exportSave = v;
             return std::string();
         }},
        {"--import-save",
         [&](const std::string& v) {
             o.importSave = v;
             return std::string();
         }},
        {"--seed",
         [&](const std::string& v) {
             std::uint64_t seed = 0;
             if (!parseNumber(v, seed)) return "--seed expects a whole number, not '" + v + "'";
             o.seed = seed;
             return std::string();
         }},
        {"--fixed-dt",
         [&](const std::string& v) {
             float dt = 0.0f;
             // Zero is refused and exactly 1 is accepted.
             if (!parseFloat(v, dt) || dt <= 0.0f || dt > 1.0f) {
                 return "--fixed-dt expects seconds between 0 and 1, not '" + v + "'";
             }
             o.fixedDt = dt;
             return std::string();
         }},
        {"--frames",
         [&](const std::string& v) {
             std::int64_t frames = 0;
             // Zero is allowed and makes run() step no frame at all.
             if (!parseNumber(v, frames) || frames < 0) {
                 return "--frames expects a whole number of frames, not '" + v + "'";
             }
             o.frames = frames;
             return std::string();
         }},
        {"--scene",
         [&](const std::string& v) {
             int scene = 0;
             if (!parseNumber(v, scene) || scene < 0) {
                 return "--scene expects a scene index, not '" + v + "'";
             }
             o.scene = scene;
             return std::string();
         }},
        {"--script",
         [&](const std::string& v) {
             o.script = v;
             return std::string();
         }},
        {"--dump-state",
         [&](const std::string& v) {
             o.dumpState = v;
             return std::string();
         }},
        {"--screenshot",
         [&](const std::string& v) {
             // Split at the first colon, so the path may contain more of them: "120:out/a:b.png"
             // gives frame 120 and "out/a:b.png". "120:" has no path and ":a.png" no number, and
             // both are refused. Frame 0 is refused because run() raises its counter before the
             // first step.
             const auto colon = v.find(':');
             std::int64_t frame = 0;
             if (colon == std::string::npos || colon + 1 == v.size() ||
                 !parseNumber(v.substr(0, colon), frame) || frame < 1) {
                 return "--screenshot expects FRAME:PATH with frames counted from 1, not '" + v +
                        "'";
             }
             // Screenshots add up, while repeating another option with a value keeps the last one:
             // --seed 1 --seed 2 gives 2.
             o.screenshots.push_back({frame, v.substr(colon + 1)});
             return std::string();
         }},
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--draw-every-frame") {
            o.drawEveryFrame = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (auto it = withValue.find(arg); it != withValue.end()) {
            // The next argument is taken as the value whatever it looks like, so --script
            // --headless names a script called "--headless".
            if (i + 1 >= args.size()) return fail(arg + " expects a value");
            // An empty name would quietly mean the current folder (or nothing at all).
            if (args[i + 1].empty()) return fail(arg + " expects a value, not an empty text");
            // The increment consumes the value, so the loop does not go on to read it as an
            // option.
            if (std::string error = it->second(args[++i]); !error.empty()) return fail(error);
        } else {
            return fail("unknown option '" + arg + "'");
        }
    }
    // Checked after the walk because --frames may follow --screenshot. A shot of the last frame
    // itself is fine: frame 100 with --frames 100 is taken.
    if (o.frames) {
        for (const auto& shot : o.screenshots) {
            if (shot.frame > *o.frames) {
                return fail("--screenshot " + std::to_string(shot.frame) + ":" + shot.path +
                            " is after the last frame (--frames " + std::to_string(*o.frames) +
                            "), so it would never be taken");
            }
        }
    }
    // setUp() ends the run right after an export, so the import would never be reached.
    if (o.exportSave && o.importSave) {
        return fail("--export-save and --import-save cannot be given together");
    }
    return result;
}

}  // namespace app
