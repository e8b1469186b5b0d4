/*
 * Turns a content name into a shared clip. A request is answered from the map when it can be;
 * otherwise the name, the extension and the file are checked in turn before anything is loaded. A
 * clip enters the map after its load has succeeded, so a name that failed is tried afresh next
 * time.
 */
#include "engine/data/ClipCache.hpp"

#include "engine/audio/AudioError.hpp"
#include "engine/audio/MusicPattern.hpp"
#include "engine/audio/SynthRecipe.hpp"
#include "engine/data/ContentPath.hpp"

namespace engine {

std::shared_ptr<const AudioClip> ClipCache::get(const std::string& name, std::string& why) {
    if (const auto found = clips_.find(name); found != clips_.end()) return found->second;
    // Has to come before the join with root_, because joining an absolute path would replace the
    // root.
    if (const std::string bad = ContentPath::check(name); !bad.empty()) {
        why = "audio clip \"" + name +
              "\": expected a content file such as \"sounds/coin.json\", got " + bad;
        return nullptr;
    }
    const std::filesystem::path file = root_ / name;
    const std::string extension = file.extension().string();
    if (extension != ".json" && extension != ".wav") {
        why = "audio clip \"" + name + "\": not a .json recipe or pattern, nor a .wav file";
        return nullptr;
    }
    if (!std::filesystem::is_regular_file(file)) {
        why = "audio file \"" + name + "\" missing";
        return nullptr;
    }
    try {
        auto clip = load(name);
        clips_.emplace(name, clip);
        return clip;
    } catch (const std::exception& e) {
        why = "audio clip \"" + name + "\": " + e.what();
    }
    return nullptr;
}

std::shared_ptr<const AudioClip> ClipCache::load(const std::string& name) const {
    const std::filesystem::path file = root_ / name;
    // Tested before the folder, so a .wav under "music" is still read as a WAV.
    if (file.extension() == ".wav") {
        const AudioClip read = AudioClip::loadWav(file.string());
        return std::make_shared<const AudioClip>(name, read.channels(), read.samples());
    }
    const std::filesystem::path relative(name);
    // The first folder picks the reader: "music/theme1.json" is a pattern, "sounds/coin.json" a
    // recipe.
    if (*relative.begin() == "music") {
        return std::make_shared<const AudioClip>(
            MusicPattern::load(file.string()).render(name, ahead_));
    }
    return std::make_shared<const AudioClip>(SynthRecipe::load(file.string()).render(name, ahead_));
}

}  // namespace engine
