/*
 * Turns a clip name into a shared clip: a cached one is returned straight away, otherwise the
 * first matching file is rendered or loaded and remembered under the name.
 */
#include "engine/audio/ClipLibrary.hpp"

#include <algorithm>

#include "engine/audio/AudioError.hpp"
#include "engine/audio/MusicPattern.hpp"
#include "engine/audio/SynthRecipe.hpp"

namespace engine {

namespace {

// Without dots or slashes a name cannot lead out of the sounds and music folders: "../a" fails on
// its first character. An empty name is refused separately because all_of would accept it.
bool isPlainName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

}  // namespace

std::shared_ptr<const AudioClip> ClipLibrary::get(const std::string& name) {
    if (const auto found = clips_.find(name); found != clips_.end()) return found->second;
    if (!isPlainName(name)) {
        throw AudioError("audio clip \"" + name +
                         "\": not a plain name (letters, digits, _ and -)");
    }
    const std::filesystem::path recipe = contentDir_ / "sounds" / (name + ".json");
    const std::filesystem::path wav = contentDir_ / "sounds" / (name + ".wav");
    const std::filesystem::path music = contentDir_ / "music" / (name + ".json");
    std::shared_ptr<const AudioClip> clip;
    if (std::filesystem::exists(recipe)) {
        clip = std::make_shared<const AudioClip>(SynthRecipe::load(recipe.string()).render(name));
    } else if (std::filesystem::exists(wav)) {
        clip = std::make_shared<const AudioClip>(AudioClip::loadWav(wav.string()));
    } else if (std::filesystem::exists(music)) {
        clip = std::make_shared<const AudioClip>(MusicPattern::load(music.string()).render(name));
    } else {
        throw AudioError("audio clip \"" + name + "\": no " + recipe.string() + ", " +
                         wav.string() + " or " + music.string());
    }
    // Reached only when loading succeeded; after a throw nothing is cached, so the next get looks
    // at the files again.
    clips_.emplace(name, clip);
    return clip;
}

}  // namespace engine
