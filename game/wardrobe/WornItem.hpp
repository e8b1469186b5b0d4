#pragma once

#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"

namespace engine {
class Object;
class SpriteRenderer;
class World;
}  // namespace engine

namespace game {

// Putting one item of a scene-set template list on an attachment point. Every look-up is checked:
// an entry past the end of a list, an empty entry or a missing point puts nothing on, so a short
// list in the scene data cannot make a value read past its end.
class WornItem {
public:
    // The template at `entry`, or nullptr when the list has no such entry or it is empty.
    static engine::Object* entryOf(const std::vector<engine::Template>& list, int entry);

    // Copies entry `entry` at the point's world position and rotation and makes the copy a child
    // of the point, so that it follows the point's animation. Returns the copy, or nullptr when
    // nothing was put on.
    static engine::Object* attach(engine::World& world, const std::vector<engine::Template>& list,
                                  int entry, const engine::Ref<engine::Object>& point);

    // The sprite renderer on the root of entry `entry`'s template; empty when there is none.
    static engine::Ref<engine::SpriteRenderer> rendererOf(const std::vector<engine::Template>& list,
                                                          int entry);

    // Sets the draw order of a renderer that is there; an empty one is left alone.
    static void setOrder(const engine::Ref<engine::SpriteRenderer>& renderer, int order);

    // Removes the point's first child, if the point and a child are there; true when it did.
    static bool removeFirstChild(engine::World& world, const engine::Ref<engine::Object>& point);
};

}  // namespace game
