/*
 * Adds a silent audio system to a test world and answers questions about its play records through
 * one stored pointer. A derived world must call addRecordingAudio first, because the other methods
 * go through that pointer.
 */
#include "harness/RecordingWorld.hpp"

#include <memory>

#include "engine/audio/AudioSystem.hpp"

namespace harness {

engine::AudioSystem& RecordingWorld::addRecordingAudio() {
    audio_ = &world().addSystem(std::make_unique<engine::AudioSystem>(log(), true));
    return *audio_;
}

const std::vector<engine::PlayRecord>& RecordingWorld::records() const {
    return audio_->mixer().records();
}

void RecordingWorld::clearPlayed() {
    audio_->mixer().clearRecords();
}

std::string RecordingWorld::sourcePath(int owner) const {
    const std::string name = audio_->sourceName(owner);
    // Without a '#', find gives npos and the whole name is kept.
    return name.substr(0, name.find('#'));
}

std::vector<std::string> RecordingWorld::clipsStarted() const {
    std::vector<std::string> clips;
    for (const auto& record : records()) {
        if (record.kind != engine::PlayRecord::Stop) clips.push_back(record.clip);
    }
    return clips;
}

}  // namespace harness
