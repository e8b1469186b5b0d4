/*
 * Finds where the showcase's controls lie and which screenshot pixel shows a canvas point.
 * Rectangles come from a test world that lives for one call, and pixels from scaling the 1920 by
 * 1080 canvas to the size of the shot.
 */
#include "ShowcaseLayout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.hpp"
#include "harness/TestWorld.hpp"

namespace contenttest {

std::map<std::string, engine::UiRect> ShowcaseLayout::rectsOf(
    const std::vector<std::string>& paths) {
    std::map<std::string, engine::UiRect> rects;
    harness::TestWorld game{harness::WorldSetup::game()};
    if (!game.loadScene(kScene)) {
        ADD_FAILURE() << "the showcase does not load";
        return rects;
    }
    for (const std::string& path : paths) {
        // The part before the first slash names the root object and the rest is searched below it.
        // A path with no slash finds nothing.
        const auto slash = path.find('/');
        engine::Object* root = game.find(path.substr(0, slash));
        engine::Transform* found = root && slash != std::string::npos
                                       ? root->transform().find(path.substr(slash + 1))
                                       : nullptr;
        const auto rect =
            found ? engine::RectTransform::worldRectOf(found->object()) : std::nullopt;
        if (!rect) {
            // A bad path fails the test but the remaining paths are still measured. The map then
            // has no entry for it.
            ADD_FAILURE() << "no UI object at " << path << " in the showcase";
            continue;
        }
        rects[path] = *rect;
    }
    return rects;
}

// Canvas y grows upwards and image rows downwards, hence the flip. In a 960 by 540 shot the canvas
// point (1920, 0) scales to (960, 540), which is clamped to the last pixel, (959, 539).
SDL_Color ShowcaseLayout::pixelAt(const engine::Image& shot, engine::Vec2 p) {
    const int x =
        std::clamp(int(std::lround(p.x * float(shot.width()) / 1920.0f)), 0, shot.width() - 1);
    const int y = std::clamp(int(std::lround((1080.0f - p.y) * float(shot.height()) / 1080.0f)), 0,
                             shot.height() - 1);
    return shot.pixel(x, y);
}

}  // namespace contenttest
