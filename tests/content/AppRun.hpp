#pragma once

#include <string>
#include <vector>

namespace contenttest {

// The game run in this process as `vorpello ARGS...` would run it (the same command line, the
// same app), with what it wrote to stderr.
struct AppRun {
    int exitCode = 0;
    std::string errors;

    static AppRun start(const std::vector<std::string>& args);
};

}  // namespace contenttest
