/*
 * Checks that music sources follow one static volume, across frames and across scene changes. The
 * fixture installs a resolver that builds small scenes in code, loads scene 0 and runs a frame;
 * tests then set the volume through one follower or a bound slider and read the AudioSource
 * volumes after a further frame. Since musicVolume outlives a world, the fixture resets it before
 * and after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/reflect/Binding.hpp"
#include "engine/ui/Slider.hpp"
#include "game/sound/VolumeValueChange.hpp"
#include "harness/SoundFixtures.hpp"

namespace gametest {
namespace {

// Adapts a callable to SceneBuilder, so a scene can be written as a lambda.
class CodeScene : public engine::SceneBuilder {
public:
    explicit CodeScene(std::function<void(engine::World&)> build) : build_(std::move(build)) {}
    void build(engine::World& world) override { build_(world); }

private:
    std::function<void(engine::World&)> build_;
};

// Scenes 0 and 1 each hold music sources that follow the slider; scene 1 also one that does not.
class VolumeValueChangeTest : public testing::Test {
protected:
    VolumeValueChangeTest() {
        // The volume is one value for the whole program: start from the launch value.
        game::VolumeValueChange::musicVolume = 1.0f;
        game.world().setSceneResolver([](int index, std::string&) {
            // index is captured by value because the builder runs after the resolver has returned
            // and its parameter is gone.
            return std::make_unique<CodeScene>([index](engine::World& w) {
                for (const char* name : {"MusicA", "MusicB"}) {
                    engine::Object& music = w.createObject(name);
                    addSource(music, "theme", true);
                    music.addComponent<game::VolumeValueChange>();
                }
                // No VolumeValueChange is added here, so this source must keep its own volume.
                if (index == 1) addSource(w.createObject("Effects"), "boom");
            });
        });
        game.world().loadSceneNow(0);
        game.stepFrames(1);
    }
    ~VolumeValueChangeTest() override { game::VolumeValueChange::musicVolume = 1.0f; }

    engine::Object& requireObject(const char* path) const {
        engine::Object* found = game.find(path);
        // Throwing ends the test with the path in the message, and lets the helpers below
        // dereference the object without a check.
        if (found == nullptr) throw std::runtime_error(std::string("no object at ") + path);
        return *found;
    }
    float volumeOf(const char* path) const {
        return requireObject(path).getComponent<engine::AudioSource>()->volume;
    }
    game::VolumeValueChange& follower(const char* path) const {
        return *requireObject(path).getComponent<game::VolumeValueChange>();
    }

    harness::TestWorld game{harness::WorldSetup::sound()};
};

TEST_F(VolumeValueChangeTest, EveryFollowingSourceTakesTheSliderValueByTheNextFrame) {
    EXPECT_FLOAT_EQ(volumeOf("MusicA"), 1.0f);

    // Set through MusicB alone; MusicA has to pick the value up from the static by itself.
    follower("MusicB").SetVolume(0.25f);
    EXPECT_FLOAT_EQ(game::VolumeValueChange::musicVolume, 0.25f);
    game.stepFrames(1);

    EXPECT_FLOAT_EQ(volumeOf("MusicA"), 0.25f);
    EXPECT_FLOAT_EQ(volumeOf("MusicB"), 0.25f);
}

TEST_F(VolumeValueChangeTest, TheVolumeCarriesIntoEveryLaterSceneButIsNeverStored) {
    follower("MusicA").SetVolume(0.25f);
    game.stepFrames(1);

    // Scene 1 builds its own MusicA and MusicB, so the 0.25 has to reach them through the static.
    // volumeOf looks its object up anew on each call and so works across the change.
    game.world().loadSceneNow(1);
    game.stepFrames(1);

    EXPECT_FLOAT_EQ(volumeOf("MusicA"), 0.25f);
    EXPECT_FLOAT_EQ(volumeOf("MusicB"), 0.25f);
    EXPECT_FLOAT_EQ(volumeOf("Effects"), 1.0f);
    game.world().loadSceneNow(0);
    game.stepFrames(1);
    EXPECT_FLOAT_EQ(volumeOf("MusicA"), 0.25f);
    // No preference was written, so the volume lasts as long as the program and no longer.
    EXPECT_TRUE(game.prefs().entries().empty());
}

TEST_F(VolumeValueChangeTest, TheVolumeSliderSetsTheSharedVolumeThroughItsBinding) {
    engine::Object& slider = game.world().createObject("VolumeSlider");
    auto& control = slider.addComponent<engine::Slider>();
    engine::Binding binding;
    binding.text = "MusicA#VolumeValueChange.SetVolume";
    binding.component = engine::refTo<engine::Component>(&follower("MusicA"));
    binding.operation = "SetVolume";
    control.onValueChanged.push_back(binding);
    // Starts the slider at 1.0 without running the binding, so the later 0.4 is the change that
    // reaches SetVolume.
    control.setValueWithoutNotify(1.0f);

    control.setValue(0.4f);
    game.stepFrames(1);

    EXPECT_FLOAT_EQ(game::VolumeValueChange::musicVolume, 0.4f);
    EXPECT_FLOAT_EQ(volumeOf("MusicB"), 0.4f);
    EXPECT_EQ(game.log().count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace gametest
