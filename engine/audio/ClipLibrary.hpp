#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"

namespace engine {

// Clips by name from the content folder, each made once and shared. A name is plain (letters,
// digits, '_' and '-') and is looked for as sounds/NAME.json (a synth recipe), sounds/NAME.wav
// and music/NAME.json (a music pattern), in that order.
class ClipLibrary {
public:
    explicit ClipLibrary(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}

    // Throws AudioError for a name that is not plain, that no file has, or whose file is bad.
    std::shared_ptr<const AudioClip> get(const std::string& name);
    void clear() { clips_.clear(); }

private:
    std::filesystem::path contentDir_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine
