#include "engine/services/Application.hpp"

#include <SDL.h>

#include "engine/core/Log.hpp"

namespace engine {

void Application::beginFrame(World&) {
    focusLost_ = focusLostPending_;
    focusLostPending_ = false;
}

void Application::openUrl(const std::string& url) {
    openedUrls_.push_back(url);
    if (!launchUrls_) {
        log_.debug("would open " + url);
        return;
    }
    // SDL hands the address to the desktop's handler directly; nothing passes through a shell.
    if (SDL_OpenURL(url.c_str()) != 0) {
        log_.warning("could not open " + url + ": " + SDL_GetError());
    }
}

}  // namespace engine
