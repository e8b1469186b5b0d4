#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/animation/AnimationController.hpp"

namespace engine {

// Controllers by name ("dino" for content/animations/dino.json), each read once.
class AnimationLibrary {
public:
    explicit AnimationLibrary(std::string contentDir) : contentDir_(std::move(contentDir)) {}
    // Throws std::runtime_error naming the file when it is missing or bad, once: every copy of a
    // template asks again, and one report of the file is enough, so later asks give null.
    std::shared_ptr<const AnimationController> get(const std::string& name);

private:
    std::string contentDir_;
    std::map<std::string, std::shared_ptr<const AnimationController>> cache_;
};

}  // namespace engine
