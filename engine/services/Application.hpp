#pragma once

#include <string>
#include <vector>

#include "engine/core/System.hpp"

namespace engine {

class Log;

// What the game may ask of the application around it: open an address with the system's handler
// and quit at the end of the frame.
class Application : public System {
public:
    // `launchUrls` false records addresses without opening them (headless runs and tests).
    Application(Log& log, bool launchUrls) : log_(log), launchUrls_(launchUrls) {}

    void openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    Log& log_;
    bool launchUrls_;
    bool quitRequested_ = false;
    std::vector<std::string> openedUrls_;
};

}  // namespace engine
