/*
 * Gives render tests a scratch folder named after the running test, a headless window and a colour
 * comparison with a tolerance. The folder lives exactly as long as its ScratchDir object, so paths
 * from write() are good only while that object exists.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/Window.hpp"

namespace engine::test {

// A scratch folder that is removed with the fixture.
class ScratchDir {
public:
    ScratchDir() {
        // There is test info only while a test runs, so build a ScratchDir in a test or its
        // fixture, not as a global.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            "vorpello-render-" + std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterised tests have '/' in their names, which would nest folders: "Sizes/Blit"
        // becomes "Sizes_Blit".
        for (char& c : name) c = c == '/' ? '_' : c;
        path_ = std::filesystem::temp_directory_path() / name;
        // Clears what a run that ended before the destructor left behind; a missing folder is no
        // error.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }

    std::filesystem::path write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = path_ / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::unique_ptr<Window> headlessWindow(int width, int height) {
    WindowOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    options.targetFps = 0;
    return std::make_unique<Window>(options);
}

// Colour channels within `tolerance` of each other (blending rounds differently per renderer).
inline ::testing::AssertionResult colourNear(SDL_Color actual, SDL_Color expected,
                                             int tolerance = 2) {
    // The channels arrive as int, so a difference can go below zero. With tolerance 2, 100 matches
    // 102 but not 103.
    const auto off = [tolerance](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a)) {
        return ::testing::AssertionFailure()
               << "got rgba(" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
               << "," << int(actual.a) << "), expected rgba(" << int(expected.r) << ","
               << int(expected.g) << "," << int(expected.b) << "," << int(expected.a) << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace engine::test
