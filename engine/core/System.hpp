#pragma once

namespace engine {

class World;

// A platform service that takes part in the frame (input, physics, rendering...). Systems run in
// the order they were added to the world.
class System {
public:
    virtual ~System() = default;

    // Step 1, after the clocks advanced: poll input and dispatch UI events.
    virtual void beginFrame(World& /*world*/) {}
    // Step 3, after the FixedUpdate of every component: integrate and report contacts.
    virtual void physicsStep(World& /*world*/, float /*dt*/) {}
    // Step 6, after removals and a scene load: draw, mix, present.
    virtual void endFrame(World& /*world*/) {}
    // Before the objects of the old scene are removed.
    virtual void sceneUnloading(World& /*world*/) {}
};

}  // namespace engine
