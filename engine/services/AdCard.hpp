#pragma once

namespace engine {

class RenderSystem;
class TestAdService;

// Draws the built-in ad service's full-screen card over everything while an ad is shown.
class AdCard {
public:
    static void draw(const TestAdService& ads, RenderSystem& render);
};

}  // namespace engine
