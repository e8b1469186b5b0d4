/*
 * Reads each controller from disk on the first request and returns the shared cached result after
 * that.
 */
#include "engine/animation/AnimationLibrary.hpp"

namespace engine {

std::shared_ptr<const AnimationController> AnimationLibrary::get(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    // Stored before loading, so a load that throws leaves null for later asks.
    cache_[name] = nullptr;
    auto controller = std::make_shared<const AnimationController>(
        AnimationController::load(contentDir_ + "/animations/" + name + ".json"));
    cache_[name] = controller;
    return controller;
}

}  // namespace engine
