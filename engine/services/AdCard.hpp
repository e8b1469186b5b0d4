#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace engine {

class RenderSystem;
class TestAdService;

// Draws the built-in ad service's full-screen card over everything while an ad is shown.
class AdCard {
public:
    // Adds the canvas area when the card appears, changes (its countdown) or goes.
    void update(const TestAdService& ads, RenderSystem& render, std::vector<SDL_Rect>& changed);
    static void draw(const TestAdService& ads, RenderSystem& render);

private:
    struct Look {
        bool showing = false;
        std::string placement;
        int seconds = 0;
        bool canSkip = false;
        bool operator==(const Look&) const = default;
    };
    static Look lookOf(const TestAdService& ads);

    Look drawn_;
};

}  // namespace engine
