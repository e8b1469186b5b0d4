#pragma once

#include "engine/core/Component.hpp"

namespace game {

// Removes its object a fixed number of scaled seconds after it starts; the classes that scene
// data names give the time.
class TimedRemoval : public engine::Component {
public:
    void Start() override;

protected:
    explicit TimedRemoval(float lifetime) : lifetime_(lifetime) {}

private:
    float lifetime_;
};

}  // namespace game
