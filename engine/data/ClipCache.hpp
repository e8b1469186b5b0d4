#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"

namespace engine {

// Audio clips by their content-relative file, each made once and shared: "sounds/coin.json"
// (a synth recipe), "music/theme1.json" (a music pattern) or "sounds/hit.wav". A clip is named
// by that same text, so a scene field written back reads as it was written.
class ClipCache {
public:
    explicit ClipCache(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {}

    // The clip, rendered on first use; nullptr with the reason in `why` when the name is not a
    // content file, the file is missing or it is not a valid recipe, pattern or WAV.
    std::shared_ptr<const AudioClip> get(const std::string& name, std::string& why);
    std::size_t size() const { return clips_.size(); }
    // Whether synthesised clips are made on the synth worker as soon as they are loaded (for a
    // device that plays them), or only once they are played or read (a silent device).
    void setSynthesiseAhead(bool ahead) { ahead_ = ahead; }

private:
    std::shared_ptr<const AudioClip> load(const std::string& name) const;

    std::filesystem::path root_;
    bool ahead_ = true;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine
