#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.hpp"
#include "engine/core/System.hpp"

namespace engine {

// The world's sound: owns the device and its mixer, hands out voice owners to audio sources and
// keeps their names so a record of what played can be read by object path.
class AudioSystem : public System {
public:
    AudioSystem(Log& log, bool silent) : device_(log, silent) {}

    Mixer& mixer() { return device_.mixer(); }
    bool isSilent() const { return device_.isSilent(); }

    int registerSource(std::string description);
    void unregisterSource(int owner);
    // The path#AudioSource description of a voice owner (kept after the source is gone).
    std::string sourceName(int owner) const;

    // Audio ignores the time scale: silent voices move on by real time.
    void endFrame(World& world) override;

private:
    AudioDevice device_;
    int nextOwner_ = 1;
    std::map<int, std::string> names_;
};

}  // namespace engine
