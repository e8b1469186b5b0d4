#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/render/Window.hpp"
#include "harness/RenderTestSupport.hpp"

namespace engine {
namespace {

// Whether this process has a GL rasteriser mapped (Mesa's drivers and the LLVM they JIT with).
bool glDriverLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("_dri.so") != std::string::npos ||
            line.find("libLLVM") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// In a fresh process (the threadsafe death-test style runs the test binary again), so that no
// other test's window has loaded anything yet.
TEST(HeadlessPresent, DrawsAndPresentsWithoutLoadingAGlDriver) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto window = test::headlessWindow(320, 180);
            SDL_SetRenderDrawColor(window->renderer(), 10, 20, 30, 255);
            SDL_RenderClear(window->renderer());
            window->present();
            window->present();
            std::exit(glDriverLoaded() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
