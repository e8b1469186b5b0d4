#pragma once

#include <string>
#include <vector>

#include "engine/audio/Mixer.hpp"
#include "harness/TestWorld.hpp"

namespace engine {
class AudioSystem;
}  // namespace engine

namespace harness {

// A test world whose silent audio records what played. The derived world adds the audio system
// where it belongs among its other systems, since their order is the order they step in.
class RecordingWorld : public TestWorld {
public:
    using TestWorld::TestWorld;

    engine::AudioSystem& audio() { return *audio_; }

    const std::vector<engine::PlayRecord>& records() const;
    void clearPlayed();
    // The path of the object whose source made a record (the source's name without its "#n").
    std::string sourcePath(int owner) const;
    // Every clip started (played or layered) anywhere, in order.
    std::vector<std::string> clipsStarted() const;

protected:
    engine::AudioSystem& addRecordingAudio();

private:
    engine::AudioSystem* audio_ = nullptr;
};

}  // namespace harness
