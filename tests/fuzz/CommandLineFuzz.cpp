// The command line: the input's lines are the arguments. A command line that parses must hold
// only values the game can use.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Options.hpp"

// The entry point libFuzzer calls for each input. A broken rule ends in abort(), which the fuzzer
// reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(char(data[i]));
        }
    }
    // A last line without a newline still counts. Empty lines in between become empty arguments,
    // so "a", a blank line and "b" give three.
    if (!current.empty()) args.push_back(current);
    const app::ParseResult parsed = app::parseOptions(args);
    // Refusing a command line is a valid outcome; the rules below apply to accepted ones.
    if (!parsed.error.empty()) return 0;
    const app::Options& o = parsed.options;
    if (o.fixedDt && !(std::isfinite(*o.fixedDt) && *o.fixedDt > 0)) std::abort();
    if (o.frames && *o.frames < 0) std::abort();
    if (o.dataDir && o.dataDir->empty()) std::abort();
    if (o.exportSave && o.importSave) std::abort();
    for (const auto& shot : o.screenshots) {
        if (shot.frame < 1 || shot.path.empty()) std::abort();
        // With 10 frames, a screenshot at frame 11 could never be taken.
        if (o.frames && shot.frame > *o.frames) std::abort();
    }
    return 0;
}
