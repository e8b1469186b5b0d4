/*
 * Parses the command line and runs the game. A bad command line exits with 2 and prints the usage
 * to stderr; help and version exit with 0; otherwise the exit code is the game's own.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameApp.hpp"
#include "app/Options.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::parseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "vorpello: %s\n\n%s", parsed.error.c_str(), app::usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::usage().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::puts("Vorpello Zorvin 2D " VORPELLO_VERSION);
        return 0;
    }
    app::GameApp game(std::move(parsed.options));
    return game.run();
}
