#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/input/PointerHandler.hpp"

namespace engine {

class Component;
class Object;

// The handlers one pointer (or key) pressed on one object. The release goes to the same
// handlers, even when the object was hidden meanwhile, so that each can drop its pressed state.
class PressedControl {
public:
    PressedControl() = default;
    // Sends the press to every active handler on `object` (that `accept` takes, when given).
    static PressedControl press(Object& object, const PointerPress& press,
                                const std::function<bool(const Component&)>& accept = {});

    Object* object() const { return object_.get(); }
    bool empty() const { return handlers_.empty(); }
    bool handlesDrag() const;
    bool interactable() const;

    void drag(const PointerPress& press) const;
    void release(const PointerPress& press);

private:
    Ref<Object> object_;
    std::vector<Ref<Component>> handlers_;
};

}  // namespace engine
