/*
 * Parses the arguments and runs the game to its end, capturing stderr. Arguments that do not parse
 * fail the calling test and give exit code 2 without a run.
 */
#include "AppRun.hpp"

#include <gtest/gtest.h>

#include "app/GameApp.hpp"
#include "app/Options.hpp"

namespace contenttest {

AppRun AppRun::start(const std::vector<std::string>& args) {
    app::ParseResult parsed = app::parseOptions(args);
    if (!parsed.error.empty()) {
        ADD_FAILURE() << "bad command line: " << parsed.error;
        return {2, parsed.error};
    }
    AppRun run;
    ::testing::internal::CaptureStderr();
    {
        // The inner scope destroys the game before the capture ends, so output from its destructor
        // is kept too.
        app::GameApp game(std::move(parsed.options));
        run.exitCode = game.run();
    }
    run.errors = ::testing::internal::GetCapturedStderr();
    return run;
}

}  // namespace contenttest
