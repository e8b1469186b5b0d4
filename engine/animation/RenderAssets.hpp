#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/AnimationLibrary.hpp"
#include "engine/core/System.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

// Drawings and animations by name, for components that pick them at run time (an animator's
// sprite swaps). Sprites come from whoever defines them (the content library).
class RenderAssets : public System {
public:
    using SpriteLookup = std::function<std::shared_ptr<const Sprite>(const std::string& name)>;

    RenderAssets(std::string contentDir, SpriteLookup sprites)
        : animations_(std::move(contentDir)), sprites_(std::move(sprites)) {}

    // Throws std::runtime_error naming the file for a missing or bad controller the first time it
    // is asked for, and gives null for it afterwards.
    std::shared_ptr<const AnimationController> animation(const std::string& name) {
        return animations_.get(name);
    }
    // Null when no sprite has that name.
    std::shared_ptr<const Sprite> sprite(const std::string& name) const {
        return sprites_ ? sprites_(name) : nullptr;
    }

private:
    AnimationLibrary animations_;
    SpriteLookup sprites_;
};

}  // namespace engine
