/*
 * Builds a world for tests, either through the game's own assembly over a content folder or from
 * separate systems added in code, then steps it, feeds it input and reads back what its audio
 * played. Both ways fill the same borrowed pointers to registry, world and systems, so the
 * stepping, input and audio helpers work alike for both. A system that was left out stays null,
 * and its accessor throws. The audio questions all read the mixer's one record list, so call
 * clearPlayed between phases that must be judged apart.
 */
#include "harness/TestWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "app/GameAssembly.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/data/ContentLibrary.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/services/Application.hpp"
#include "engine/services/TestAdService.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "harness/FunctionScene.hpp"

namespace harness {

namespace {

// Stands in for the on-screen controls that feed the virtual axes and buttons.
struct TouchControls : engine::Component {};

}  // namespace

TestWorld::TestWorld(WorldSetup setup) : frame_(setup.frame) {
    // Only the presence of the variable counts, so setting it to 0 also turns the echo on.
    log_.setEcho(std::getenv("VORPELLO_TEST_LOG") != nullptr);
    if (setup.contentDir) {
        // The systems come from the assembly here, and the pointers below only borrow them.
        // ownRegistry_ and ownWorld_ stay unused on this path, so code must go through registry_
        // and world_.
        game_ = std::make_unique<app::GameAssembly>(
            prefs_, log_, setup.seed, app::PlatformSetup::fromContent(*setup.contentDir));
        registry_ = &game_->registry();
        world_ = &game_->world();
        const app::PlatformSystems& systems = game_->systems();
        input_ = &systems.input;
        ads_ = &systems.ads;
        ui_ = &systems.ui;
        physics_ = &systems.physics;
        audio_ = &systems.audio;
        application_ = &systems.application;
    } else {
        registry_ = &ownRegistry_;
        ownWorld_ = std::make_unique<engine::World>(ownRegistry_, prefs_, log_, setup.seed);
        world_ = ownWorld_.get();
        engine::World& w = *world_;
        if (setup.input) {
            input_ = &w.addSystem(std::make_unique<engine::Input>(w, std::move(*setup.input)));
        }
        if (setup.ads) ads_ = &w.addSystem(std::make_unique<engine::TestAdService>());
        // UiSystem is built on the input system, and input() throws when there is none. A set-up
        // with UI therefore needs input too, and input has to be added before this line.
        if (setup.ui) ui_ = &w.addSystem(std::make_unique<engine::UiSystem>(input()));
        if (setup.physics) physics_ = &w.addSystem(std::make_unique<engine::Physics2D>());
        if (setup.audio) audio_ = &w.addSystem(std::make_unique<engine::AudioSystem>(log_, true));
        if (setup.application) {
            application_ = &w.addSystem(std::make_unique<engine::Application>(log_, false));
        }
        // Looks scenes up at load time, so a test may call addScene long after construction. An
        // unknown index yields a null builder and a reason in error.
        w.setSceneResolver([this](int index, std::string& error) {
            auto it = scenes_.find(index);
            if (it == scenes_.end()) {
                error = "no scene " + std::to_string(index) + " in this test";
                return std::unique_ptr<engine::SceneBuilder>();
            }
            // The stored function is copied into a new builder, so the same index can be loaded
            // again.
            return std::unique_ptr<engine::SceneBuilder>(
                std::make_unique<FunctionScene>(it->second));
        });
    }
    // Steps run last, in the order they were added, when the registry, world and systems are in
    // place. The constructor of a derived class has not run its own part yet, so a step may rely
    // on TestWorld alone.
    for (const auto& step : setup.steps) step(*this);
}

// Defined here because the header only declares GameAssembly, and unique_ptr needs the full type
// to delete it.
TestWorld::~TestWorld() = default;

engine::ContentLibrary& TestWorld::content() {
    if (!game_) throw std::logic_error("this test world has no content folder");
    return game_->content();
}

void TestWorld::registerGroupOnce(const std::string& probe, void (*group)(engine::Registry&)) {
    // The probe must be a class that the group itself registers; otherwise it stays unknown and a
    // second call registers the group again.
    if (registry_->find(probe) == nullptr) group(*registry_);
}

engine::Object& TestWorld::object(std::string name, engine::Vec2 position,
                                  engine::Transform* parent) {
    engine::Object& o = create(std::move(name), parent);
    o.transform().setPosition(position);
    return o;
}

engine::BoxCollider2D& TestWorld::trigger(engine::Object& o, engine::Vec2 size) {
    auto& box = o.addComponent<engine::BoxCollider2D>();
    box.setSize(size);
    box.setTrigger(true);
    return box;
}

engine::Object& TestWorld::enemy(std::string name, engine::Vec2 position) {
    engine::Object& o = object(std::move(name), position);
    o.setTag("Enemy");
    trigger(o);
    return o;
}

engine::Rigidbody2D& TestWorld::floatingBody(engine::Object& o) {
    auto& body = o.addComponent<engine::Rigidbody2D>();
    body.setGravityScale(0.0f);
    return body;
}

void TestWorld::stepFrames(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) world_->step(frameSeconds);
}

void TestWorld::stepSeconds(float seconds, float frameSeconds) {
    // Rounds up to whole frames: 0.05 s at 0.02 s a frame is about 2.5, so 3 frames run. The small
    // subtraction keeps a division error just above a whole number from adding a frame, and zero
    // seconds gives zero frames.
    stepFrames(int(std::ceil(double(seconds) / double(frameSeconds) - 1e-9)), frameSeconds);
}

engine::Object& TestWorld::require(std::string_view path) const {
    engine::Object* found = world_->find(path);
    if (found == nullptr) throw std::runtime_error("no active object at " + std::string(path));
    return *found;
}

std::string TestWorld::label(std::string_view path) const {
    const engine::Object* found = world_->find(path);
    const auto* text = found ? found->getComponent<engine::Text>() : nullptr;
    // This check does not end the test, so the missing label still has to be handled in the return
    // below.
    EXPECT_NE(text, nullptr) << "no label at " << path;
    return text ? text->text : std::string();
}

void TestWorld::addScene(int index, std::function<void(engine::World&)> build) {
    // Only the resolver set for worlds built in code reads scenes_, so a scene added here would
    // never be found in a content world.
    if (game_) throw std::logic_error("a world made from a content folder has its scene list");
    // Adding an index again replaces its earlier scene.
    scenes_[index] = std::move(build);
}

bool TestWorld::loadScene(int buildIndex) {
    return world_->loadSceneNow(buildIndex);
}

bool TestWorld::loadSceneFile(const std::string& file) {
    // Throws in a world without a content folder, before anything is changed.
    engine::ContentLibrary& library = content();
    std::string errors;
    auto builder = library.prepareFile(file, errors);
    if (!builder) {
        log_.error(errors);
        return false;
    }
    // The number only fills the parameter: the temporary resolver below ignores the index it is
    // given.
    const int marker = -100;
    // Hands over the prepared builder for this one load. The lambda refers to a local variable and
    // gives the builder away, so it must not stay installed after this method.
    world_->setSceneResolver([&builder](int, std::string&) { return std::move(builder); });
    const bool loaded = world_->loadSceneNow(marker);
    // Puts the scene list back whether or not the load succeeded, so later loads by build index
    // work again.
    world_->setSceneResolver(library.makeResolver());
    return loaded;
}

void TestWorld::tap(std::string_view path) {
    // require throws for a missing object, while a refusal by the UI comes back as text and fails
    // the test without ending it.
    const std::string why = ui().tap(require(path));
    EXPECT_EQ(why, "") << "tap " << path;
}

void TestWorld::hold(std::string_view path) {
    const std::string why = ui().press(require(path));
    EXPECT_EQ(why, "") << "hold " << path;
}

void TestWorld::release(std::string_view path) {
    const std::string why = ui().release(require(path));
    EXPECT_EQ(why, "") << "release " << path;
}

engine::Component& TestWorld::controls() {
    // Created on first use and then kept, so that a hold and its later release name the same
    // component as their source.
    if (controls_ == nullptr) controls_ = &object("Controls").addComponent<TouchControls>();
    return *controls_;
}

void TestWorld::holdAxis(const std::string& axis, float value) {
    input().holdAxis(axis, controls(), value);
}

void TestWorld::releaseAxis(const std::string& axis) {
    input().releaseAxis(axis, controls());
}

void TestWorld::holdButton(const std::string& button) {
    input().holdButton(button, controls());
}

void TestWorld::releaseButton(const std::string& button) {
    input().releaseButton(button, controls());
}

std::shared_ptr<const engine::AudioClip> TestWorld::clip(std::string name, float seconds) const {
    return GameFixtures::clip(std::move(name), seconds, 0.25f);
}

engine::AudioSource& TestWorld::source(engine::Object& o, std::string clipName, bool loop) {
    auto& s = o.addComponent<engine::AudioSource>();
    s.clip = clip(std::move(clipName));
    s.loop = loop;
    return s;
}

GameFixtures::SoundManager TestWorld::soundManager(GameFixtures::SoundManagerShape shape) {
    // Calls clip() with its default length, so these clips last one second each.
    if (!shape.clip) shape.clip = [this](const std::string& name) { return clip(name); };
    return GameFixtures::soundManager(*world_, shape);
}

const std::vector<engine::PlayRecord>& TestWorld::records() const {
    // Goes through need() directly because audio() is not const; a world without audio throws here
    // instead of giving an empty list.
    return need(audio_, "audio").mixer().records();
}

void TestWorld::clearPlayed() {
    audio().mixer().clearRecords();
}

std::string TestWorld::sourcePath(int owner) const {
    const std::string name = need(audio_, "audio").sourceName(owner);
    // Turns "Player#1" into "Player". A name without '#' stays whole, since find then gives npos.
    return name.substr(0, name.find('#'));
}

std::vector<TestWorld::Played> TestWorld::played() const {
    std::vector<Played> out;
    for (const auto& record : records()) {
        // records() has already thrown if there is no audio, so audio_ can be used directly.
        out.push_back({audio_->sourceName(record.owner), record.clip, record.kind});
    }
    return out;
}

std::vector<std::string> TestWorld::heard() const {
    std::vector<std::string> lines;
    for (const auto& record : records()) {
        const std::string path = sourcePath(record.owner);
        switch (record.kind) {
            case engine::PlayRecord::Play:
                lines.push_back(path + " play " + record.clip);
                break;
            case engine::PlayRecord::OneShot:
                lines.push_back(path + " oneshot " + record.clip);
                break;
            case engine::PlayRecord::Stop:
                // Names no clip, unlike the two cases above, so expected lines for a stop end
                // after the word.
                lines.push_back(path + " stop");
                break;
        }
    }
    return lines;
}

std::vector<std::string> TestWorld::playedClips() const {
    std::vector<std::string> clips;
    for (const auto& record : records()) {
        if (record.kind != engine::PlayRecord::Stop) clips.push_back(record.clip);
    }
    return clips;
}

int TestWorld::timesPlayed(const std::string& clipName) const {
    // Stops are already left out: a play, a one-shot and a stop of the same clip count as 2.
    const auto clips = playedClips();
    return int(std::count(clips.begin(), clips.end(), clipName));
}

std::vector<std::string> TestWorld::clipsPlayedBy(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& r : records()) {
        // Compares paths without the "#n", so several sources on one object are counted together.
        if (r.kind != engine::PlayRecord::Stop && sourcePath(r.owner) == path)
            out.push_back(r.clip);
    }
    return out;
}

int TestWorld::stopsOf(const std::string& path) const {
    int n = 0;
    for (const auto& r : records()) {
        // Counts stop records, not clips, so it can differ from the number of clips the object
        // started.
        if (r.kind == engine::PlayRecord::Stop && sourcePath(r.owner) == path) ++n;
    }
    return n;
}

}  // namespace harness
