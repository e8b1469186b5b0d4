#pragma once

#include <functional>
#include <utility>

#include "engine/core/World.hpp"

namespace harness {

// A scene whose objects a test makes in code.
class FunctionScene : public engine::SceneBuilder {
public:
    explicit FunctionScene(std::function<void(engine::World&)> build) : build_(std::move(build)) {}
    void build(engine::World& world) override { build_(world); }

private:
    std::function<void(engine::World&)> build_;
};

}  // namespace harness
