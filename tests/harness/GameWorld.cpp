/*
 * Sets up the whole game for a test and offers short ways to load scenes, pass time, press
 * controls and read what was shown or heard. The constructor fills the registry, then makes the
 * content library, the world and the platform systems, each needing the ones before it. Lookups
 * and taps go through the world's object paths, and sounds are read from the mixer's records.
 */
#include "harness/GameWorld.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "app/PlatformSystems.hpp"
#include "app/Registration.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/data/ContentLibrary.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/services/Application.hpp"
#include "engine/services/TestAdService.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

namespace harness {

GameWorld::GameWorld(std::uint64_t seed, std::string contentDir) {
    // Any value of the variable turns the echo on, even an empty one, as only its presence is
    // tested.
    log_.setEcho(std::getenv("VORPELLO_TEST_LOG") != nullptr);
    app::registerAllComponents(registry_);
    content_ = std::make_unique<engine::ContentLibrary>(contentDir, registry_, log_);
    world_ = std::make_unique<engine::World>(registry_, prefs_, log_, seed);
    const app::PlatformSystems systems = app::addPlatformSystems(
        *world_, *content_,
        app::PlatformSetup::fromSettings(contentDir, app::readSettings(contentDir)));
    input_ = &systems.input;
    ads_ = &systems.ads;
    ui_ = &systems.ui;
    physics_ = &systems.physics;
    audio_ = &systems.audio;
    application_ = &systems.application;
}

GameWorld::~GameWorld() {
    // The world was built on the registry, store and log, and its systems on the content, so it
    // goes first, while all of these still exist.
    world_.reset();
}

bool GameWorld::loadScene(int buildIndex) {
    return world_->loadSceneNow(buildIndex);
}

bool GameWorld::loadSceneFile(const std::string& file) {
    std::string errors;
    auto builder = content_->prepareFile(file, errors);
    if (!builder) {
        log_.error(errors);
        return false;
    }
    const int marker = -100;
    // Answers whatever index it is asked for, so the marker only has to be passed along. It moves
    // the builder out and so serves a single load.
    world_->setSceneResolver([&builder](int, std::string&) { return std::move(builder); });
    const bool loaded = world_->loadSceneNow(marker);
    // Must be put back before returning, because the temporary resolver refers to a local
    // variable. Later loads then go through the content library again.
    world_->setSceneResolver(content_->makeResolver());
    return loaded;
}

void GameWorld::stepFrames(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) world_->step(frameSeconds);
}

void GameWorld::stepSeconds(float seconds, float frameSeconds) {
    // A part of a frame counts as a whole one: at 60 frames a second, 0.02 seconds takes 2 steps
    // and 1 second takes 60. The tiny subtraction keeps a quotient just above a whole number from
    // adding a frame.
    stepFrames(int(std::ceil(double(seconds) / double(frameSeconds) - 1e-9)), frameSeconds);
}

engine::Object& GameWorld::require(std::string_view path) const {
    engine::Object* found = world_->find(path);
    // Throws and so ends the test, where label only records a failure and carries on with an empty
    // text.
    if (found == nullptr) throw std::runtime_error("no active object at " + std::string(path));
    return *found;
}

std::string GameWorld::label(std::string_view path) const {
    const engine::Object* found = world_->find(path);
    const auto* text = found ? found->getComponent<engine::Text>() : nullptr;
    EXPECT_NE(text, nullptr) << "no label at " << path;
    return text ? text->text : std::string();
}

void GameWorld::tap(std::string_view path) {
    // The UI system answers with the reason for a refusal, and an empty text means that the tap
    // went through.
    const std::string why = ui_->tap(require(path));
    EXPECT_EQ(why, "") << "tap " << path;
}

void GameWorld::hold(std::string_view path) {
    const std::string why = ui_->press(require(path));
    EXPECT_EQ(why, "") << "hold " << path;
}

void GameWorld::release(std::string_view path) {
    const std::string why = ui_->release(require(path));
    EXPECT_EQ(why, "") << "release " << path;
}

std::vector<GameWorld::Played> GameWorld::played() const {
    std::vector<Played> out;
    for (const auto& record : audio_->mixer().records()) {
        // The entries are copies, so a list taken earlier stays valid after clearPlayed.
        out.push_back({audio_->sourceName(record.owner), record.clip, record.kind});
    }
    return out;
}

void GameWorld::clearPlayed() {
    audio_->mixer().clearRecords();
}

}  // namespace harness
