#include <gtest/gtest.h>

#include "AudioTestSupport.hpp"
#include "engine/audio/ClipLibrary.hpp"

namespace engine {
namespace {

class ClipLibraryTest : public ::testing::Test {
protected:
    ClipLibraryTest() {
        std::filesystem::create_directories(content.path() / "sounds");
        std::filesystem::create_directories(content.path() / "music");
        content.write("sounds/beep.json", R"({"wave": "sine", "from": 880, "duration": 0.05})");
        content.write("sounds/broken.json", R"({"wave": "sine", "from": 880})");
        content.write("sounds/sample.wav",
                      audiotest::wavBytes(16, false, 1, 44100, std::vector<float>(441, 0.25f)));
        content.write("music/tune.json", R"({"bpm": 120, "stepsPerBeat": 4,
            "instruments": {"lead": {"wave": "square", "volume": 0.3}},
            "rows": {"lead": ["C5 E5 G5 C6"]}})");
    }

    audiotest::TempDir content{"library"};
    ClipLibrary library{content.path()};
};

TEST_F(ClipLibraryTest, FindsRecipesWavFilesAndMusicByName) {
    EXPECT_EQ(library.get("beep")->frames(), audiotest::frames(0.05));
    EXPECT_EQ(library.get("sample")->frames(), 441);
    EXPECT_EQ(library.get("tune")->frames(), audiotest::frames(0.5));
    EXPECT_EQ(library.get("tune")->name(), "tune");
}

TEST_F(ClipLibraryTest, MakesEachClipOnce) {
    EXPECT_EQ(library.get("beep"), library.get("beep"));
}

TEST_F(ClipLibraryTest, RefusesNamesThatAreNotPlain) {
    for (const std::string name : {"../sounds/beep", "sounds/beep", "", "beep.json"}) {
        EXPECT_NE(audiotest::errorOf([&] { library.get(name); }).find("not a plain name"),
                  std::string::npos)
            << name;
    }
}

TEST_F(ClipLibraryTest, ReportsMissingAndBadFiles) {
    EXPECT_NE(audiotest::errorOf([&] { library.get("nothing"); }).find("nothing.json"),
              std::string::npos);
    const std::string broken = (content.path() / "sounds" / "broken.json").string();
    EXPECT_EQ(audiotest::errorOf([&] { library.get("broken"); }), broken + ": duration: missing");
}

}  // namespace
}  // namespace engine
