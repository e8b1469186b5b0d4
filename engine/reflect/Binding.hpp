#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"

namespace engine {

class Component;
class Object;
class World;

// One operation a UI event calls, written in scene data as "path#Class.operation",
// "path#Class[1].operation" or "path.setActive(true)". The loader checks the text and resolves
// it to weak handles; copies of a template remap them like any other reference.
struct Binding {
    // The parts of a binding text. `reference` is what the target is resolved from: the path
    // for setActive, "path#Class[index]" for an operation.
    struct Parts {
        std::string reference;
        std::string operation;  // empty for setActive
        bool setActive = false;
        bool active = false;
    };

    std::string text;
    Ref<Object> object;        // setActive target
    Ref<Component> component;  // owner of the operation
    std::string operation;
    bool setActive = false;
    bool active = false;

    // Splits a binding text; on failure returns nothing and says why in `why`.
    static std::optional<Parts> parse(std::string_view text, std::string* why = nullptr);
};

// Calls the bound operation (with `value` when it takes one) or sets the object active. A target
// that has gone since the scene was loaded is logged as an error, not followed.
void invokeBinding(World& world, const Binding& binding, float value = 0.0f);

}  // namespace engine
