#include "RunWorld.hpp"

#include <algorithm>

#include "app/Registration.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputSettings.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/services/TestAdService.hpp"
#include "game/run/GameControl.hpp"
#include "game/run/movetheGrot.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/sound/VolumeValueChange.hpp"
#include "game/sound/justclick.hpp"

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

    engine::World& w = world();
    input_ = &w.addSystem(std::make_unique<engine::Input>(
        w, engine::InputSettings::load(std::string(VORPELLO_CONTENT_DIR) + "/settings.json")));
    ads_ = &w.addSystem(std::make_unique<engine::TestAdService>());
    physics_ = &w.addSystem(std::make_unique<engine::Physics2D>());
    audio_ = &w.addSystem(std::make_unique<engine::AudioSystem>(log(), true));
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
    const auto frames = std::size_t(seconds * float(engine::AudioClip::kSampleRate));
    return std::make_shared<const engine::AudioClip>(std::move(name), 1,
                                                     std::vector<float>(frames, 0.25f));
}

engine::AudioSource& RunWorld::source(engine::Object& o, std::string clipName, bool loop) {
    auto& s = o.addComponent<engine::AudioSource>();
    s.clip = clip(std::move(clipName));
    s.loop = loop;
    return s;
}

engine::Object& RunWorld::soundManager() {
    engine::Object& o = object("SoundManager");
    o.setTag("SoundManager");
    auto& array = o.addComponent<game::SoundArray>();
    for (int i = 0; i < 15; ++i) {
        array.soundfiles.push_back(engine::refTo(&source(o, "sound" + std::to_string(i))));
    }
    auto& click = o.addComponent<game::justclick>();
    click.openclick = clip("openclick");
    click.closeclick = clip("closeclick");
    click.fastsauce = clip("fastsauce");
    click.slowsauce = clip("slowsauce");
    click.drumroll = clip("drumroll");
    click.pop = clip("pop");
    return o;
}

std::vector<std::string> RunWorld::playedClips() const {
    std::vector<std::string> clips;
    for (const auto& record : audio_->mixer().records()) {
        if (record.kind != engine::PlayRecord::Stop) clips.push_back(record.clip);
    }
    return clips;
}

int RunWorld::timesPlayed(const std::string& clipName) const {
    const auto clips = playedClips();
    return int(std::count(clips.begin(), clips.end(), clipName));
}

void RunWorld::clearPlayed() {
    audio_->mixer().clearRecords();
}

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
