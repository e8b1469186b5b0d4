/*
 * Provides components for loader tests to fill from content files. Each class with data lists its
 * members in a static reflect, which ties the names used in content to the C++ members, and
 * registerClasses then makes the classes known by name to a registry. The classes hold plain
 * values, assets, references, templates and bindings, and Panel records what reached it so that a
 * test can check the effect.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Binding.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/render/Sprite.hpp"

// A small set of component classes covering every field kind the loader knows.
namespace loadertest {

using engine::ClassBuilder;

struct Mover : engine::Component {
    int speed = 0;
    float rate = 0.0f;
    bool flag = false;
    std::string label;
    engine::Vec2 offset;
    engine::Color tint;
    static void reflect(ClassBuilder<Mover>& c) {
        c.field("speed", &Mover::speed)
            .field("rate", &Mover::rate)
            .field("flag", &Mover::flag)
            .field("label", &Mover::label)
            .field("offset", &Mover::offset)
            .field("tint", &Mover::tint);
    }
};

// Has no members of its own and inherits Mover's reflect, so it tests a derived class that is
// registered under a separate name.
struct FastMover : Mover {};

struct Speaker : engine::Component {
    std::shared_ptr<const engine::AudioClip> clip;
    static void reflect(ClassBuilder<Speaker>& c) { c.field("clip", &Speaker::clip); }
};

struct Picture : engine::Component {
    std::shared_ptr<const engine::Sprite> sprite;
    static void reflect(ClassBuilder<Picture>& c) { c.field("sprite", &Picture::sprite); }
};

// Covers references to an object and to components of two classes, a template, and lists of
// references and of templates.
struct Linker : engine::Component {
    engine::Ref<engine::Object> target;
    engine::Ref<Mover> mover;
    engine::Ref<Speaker> speaker;
    std::vector<engine::Ref<engine::Object>> list;
    engine::Template prefab;
    std::vector<engine::Template> prefabs;
    static void reflect(ClassBuilder<Linker>& c) {
        c.field("target", &Linker::target)
            .field("mover", &Linker::mover)
            .field("speaker", &Linker::speaker)
            .field("list", &Linker::list)
            .field("prefab", &Linker::prefab)
            .field("prefabs", &Linker::prefabs);
    }
};

struct Needy : engine::Component {
    engine::Ref<engine::Object> needed;
    // The call to required applies to the field named just before it.
    static void reflect(ClassBuilder<Needy>& c) { c.field("needed", &Needy::needed).required(); }
};

// Records what its operations were called with, and what its reference held when it woke.
struct Panel : engine::Component {
    engine::Ref<Mover> mover;
    int shown = 0;
    float level = 0.0f;
    // Stays -1 if Awake has not run or found the reference empty. Any other value shows that the
    // reference was already filled in when the component woke.
    int moverSpeedAtAwake = -1;
    void Awake() override { moverSpeedAtAwake = mover ? mover->speed : -1; }
    void Show() { ++shown; }
    // Takes a float, unlike Show, so the class offers operations both with and without an
    // argument.
    void SetLevel(float value) { level = value; }
    static void reflect(ClassBuilder<Panel>& c) {
        c.field("mover", &Panel::mover)
            .operation("Show", &Panel::Show)
            .operation("SetLevel", &Panel::SetLevel);
    }
};

struct Clicker : engine::Component {
    std::vector<engine::Binding> onClick;
    std::vector<engine::Binding> onChange;
    static void reflect(ClassBuilder<Clicker>& c) {
        // Here passesValue applies to onChange alone, so onClick remains a plain list of bindings.
        c.field("onClick", &Clicker::onClick).field("onChange", &Clicker::onChange).passesValue();
    }
};

// A new class in this header must be added here too, or content cannot name it. The strings are
// the names that content uses, as in "Hero#Panel.Show".
inline void registerClasses(engine::Registry& registry) {
    registry.add<Mover>("Mover");
    registry.add<FastMover>("FastMover");
    registry.add<Speaker>("Speaker");
    registry.add<Picture>("Picture");
    registry.add<Linker>("Linker");
    registry.add<Needy>("Needy");
    registry.add<Panel>("Panel");
    registry.add<Clicker>("Clicker");
}

inline std::filesystem::path contentRoot() {
    // The macro must be defined by the build as a string; without it this header does not compile.
    return std::filesystem::path(VORPELLO_TEST_DATA_DIR) / "loader";
}

}  // namespace loadertest
