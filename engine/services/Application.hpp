#pragma once

#include <string>
#include <vector>

#include "engine/core/System.hpp"

namespace engine {

class Log;

// What the game may ask of the application around it: open an address with the system's handler
// and quit at the end of the frame; and what it is told of it: that its window lost the player's
// attention (the focus went elsewhere, or it was minimised).
class Application : public System {
public:
    // `launchUrls` false records addresses without opening them (headless runs and tests).
    Application(Log& log, bool launchUrls) : log_(log), launchUrls_(launchUrls) {}

    void openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Called by the app's event pump (or a test) between frames; like input, the notice takes
    // effect in the next frame, which is a minimised window's first frame after its return.
    void noteFocusLost() { focusLostPending_ = true; }
    // True during the one frame that follows a loss of focus.
    bool focusLostThisFrame() const { return focusLost_; }

    void beginFrame(World& world) override;

private:
    Log& log_;
    bool launchUrls_;
    bool quitRequested_ = false;
    bool focusLostPending_ = false;
    bool focusLost_ = false;
    std::vector<std::string> openedUrls_;
};

}  // namespace engine
