#pragma once

#include <string>

#include "engine/core/Ref.hpp"

namespace engine {

class Object;

// A reference to a template (written "@Name" in scene data), the thing `instantiate` copies.
struct Template {
    Ref<Object> prototype;
    std::string name;

    Object* get() const { return prototype.get(); }
    explicit operator bool() const { return static_cast<bool>(prototype); }
    friend bool operator==(const Template& a, const Template& b) { return a.get() == b.get(); }
};

}  // namespace engine
