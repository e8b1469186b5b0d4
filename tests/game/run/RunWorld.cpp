/*
 * Builds the in-memory world that run tests play in and offers helpers to fill and steer it. The
 * constructor registers the component classes, clears state left in statics, then adds input, ads,
 * physics and audio. The object helpers build on each other: an enemy is a placed object plus a
 * tag and a trigger box. The control helpers pass one shared component to the input system as the
 * holder, for holds and releases alike.
 */
#include "RunWorld.hpp"

#include <algorithm>

#include "app/Registration.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputSettings.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/services/TestAdService.hpp"
#include "game/run/GameControl.hpp"
#include "game/run/movetheGrot.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/sound/VolumeValueChange.hpp"
#include "game/sound/justclick.hpp"
#include "harness/GameFixtures.hpp"

namespace gametest {
namespace {

// Stands in for the on-screen controls that feed the virtual axes and buttons.
struct TouchControls : engine::Component {};

}  // namespace

RunWorld::RunWorld() {
    app::registerAllComponents(registry());

    // Static fields outlive worlds; every test starts from a fresh program.
    game::GameControl::instance.reset();
    game::GameControl::gameStopped = false;
    game::movetheGrot::rb.reset();
    game::VolumeValueChange::musicVolume = 1.0f;

    // Each system is moved into the world, which owns it from then on; the members keep plain
    // pointers that must not be deleted here.
    engine::World& w = world();
    input_ = &w.addSystem(std::make_unique<engine::Input>(
        w, engine::InputSettings::load(std::string(VORPELLO_CONTENT_DIR) + "/settings.json")));
    ads_ = &w.addSystem(std::make_unique<engine::TestAdService>());
    physics_ = &w.addSystem(std::make_unique<engine::Physics2D>());
    addRecordingAudio();
}

RunWorld::~RunWorld() = default;

engine::Object& RunWorld::object(std::string name, engine::Vec2 position,
                                 engine::Transform* parent) {
    engine::Object& o = create(std::move(name), parent);
    o.transform().setPosition(position);
    return o;
}

engine::BoxCollider2D& RunWorld::trigger(engine::Object& o, engine::Vec2 size) {
    auto& box = o.addComponent<engine::BoxCollider2D>();
    box.setSize(size);
    box.setTrigger(true);
    return box;
}

// The box keeps the default trigger size of 1 by 1; a test that needs another size has to change
// it on the collider.
engine::Object& RunWorld::enemy(std::string name, engine::Vec2 position) {
    engine::Object& o = object(std::move(name), position);
    o.setTag("Enemy");
    trigger(o);
    return o;
}

engine::Rigidbody2D& RunWorld::floatingBody(engine::Object& o) {
    auto& body = o.addComponent<engine::Rigidbody2D>();
    body.setGravityScale(0.0f);
    return body;
}

std::shared_ptr<const engine::AudioClip> RunWorld::clip(std::string name, float seconds) const {
    return harness::GameFixtures::clip(std::move(name), seconds, 0.25f);
}

engine::AudioSource& RunWorld::source(engine::Object& o, std::string clipName, bool loop) {
    auto& s = o.addComponent<engine::AudioSource>();
    s.clip = clip(std::move(clipName));
    s.loop = loop;
    return s;
}

// Clips come from the member function with its default length, so each lasts one second.
engine::Object& RunWorld::soundManager() {
    harness::GameFixtures::SoundManagerShape shape;
    shape.clip = [this](const std::string& name) { return clip(name); };
    shape.arraySources = 15;
    return *harness::GameFixtures::soundManager(world(), shape).object;
}

// The list is returned by value, so it is kept in a local: begin and end taken from two separate
// calls would belong to different vectors.
int RunWorld::timesPlayed(const std::string& clipName) const {
    const auto clips = playedClips();
    return int(std::count(clips.begin(), clips.end(), clipName));
}

// Created on first use and cached, so a world that never touches the controls has no "Controls"
// object, and a release names the same holder as the hold before it.
engine::Component& RunWorld::controls() {
    if (controls_ == nullptr) controls_ = &object("Controls").addComponent<TouchControls>();
    return *controls_;
}

void RunWorld::holdVertical(float value) {
    input_->holdAxis("Vertical", controls(), value);
}

void RunWorld::releaseVertical() {
    input_->releaseAxis("Vertical", controls());
}

void RunWorld::holdJump() {
    input_->holdButton("Jump", controls());
}

void RunWorld::releaseJump() {
    input_->releaseButton("Jump", controls());
}

}  // namespace gametest
