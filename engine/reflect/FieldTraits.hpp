/*
 * Maps each C++ member type that scene data can set to a set of static functions: its kind,
 * whether it is a list, and how to read, write and remap it. ClassBuilder::field picks the
 * specialisation from the member's type and wraps these functions into a type-erased FieldInfo.
 * Reading goes through a ValueResolver, which supplies the objects and assets a value names, while
 * remapping goes through an ObjectRemap after a tree is copied. The primary template has no
 * definition, so a member of an unsupported type fails to compile.
 */
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Binding.hpp"

namespace engine {

// Forward declarations are enough here, as the functions that look inside these types are defined
// in FieldTraits.cpp.
class AudioClip;
class Object;
struct Sprite;

// A list has the kind of its elements and is told apart by isList. A new kind also needs a case in
// fieldKindName and checkValueShape, and a place in isReferenceKind if it points into the scene.
enum class FieldKind {
    Int,
    Float,
    Bool,
    Text,
    Vector,
    Colour,
    Object,
    Component,
    Template,
    AudioClip,
    Sprite,
    Binding
};

std::string_view fieldKindName(FieldKind kind);
bool isReferenceKind(FieldKind kind);
// Whether a JSON value has the shape of a single value of this kind ("" when it does, else why
// not).
std::string checkValueShape(FieldKind kind, const nlohmann::json& value);

// Answers the references and assets named in scene data while a scene is built.
class ValueResolver {
public:
    virtual ~ValueResolver() = default;
    virtual Object* object(const std::string& path) = 0;
    // `accepts` is the caller's class test: a Ref<C> field passes a cast to C, while a binding
    // passes a test that takes any component.
    virtual Component* component(const std::string& reference,
                                 const std::function<bool(const Component&)>& accepts) = 0;
    // Takes the bare name; the '@' has been removed by then.
    virtual Object* templateObject(const std::string& name) = 0;
    virtual std::shared_ptr<const AudioClip> audioClip(const std::string& name) = 0;
    virtual std::shared_ptr<const Sprite> sprite(const std::string& name) = 0;
};

// Maps objects (and their components) of an original tree to their copies; others map to
// themselves.
class ObjectRemap {
public:
    // The function is never called with null. For an object outside the copied tree it must return
    // that same object, since component() compares the two pointers to decide whether anything
    // changed.
    explicit ObjectRemap(std::function<Object*(Object*)> mapObject)
        : mapObject_(std::move(mapObject)) {}
    Object* object(Object* original) const { return original ? mapObject_(original) : nullptr; }
    Component* component(Component* original) const;

private:
    std::function<Object*(Object*)> mapObject_;
};

// How each member type is read from scene data, copied into a template copy and written out.
template <class M, class Enable = void>
struct FieldTraits;

// Base for member types that hold no reference into the object tree: remapping leaves them as the
// plain copy made them.
template <class M>
struct ScalarTraits {
    static constexpr bool isList = false;
    static void remap(M&, const ObjectRemap&) {}
};

template <>
struct FieldTraits<int> : ScalarTraits<int> {
    static constexpr FieldKind kind = FieldKind::Int;
    // No range check happens here; checkValueShape does that beforehand. A whole number written as
    // 3.0 is converted to 3.
    static int fromJson(const nlohmann::json& v, ValueResolver&) { return v.get<int>(); }
    static nlohmann::json toJson(int v) { return v; }
};

template <>
struct FieldTraits<float> : ScalarTraits<float> {
    static constexpr FieldKind kind = FieldKind::Float;
    // Whole JSON numbers are accepted as well, so 2 reads as 2.0f.
    static float fromJson(const nlohmann::json& v, ValueResolver&) { return v.get<float>(); }
    static nlohmann::json toJson(float v) { return v; }
};

template <>
struct FieldTraits<bool> : ScalarTraits<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static bool fromJson(const nlohmann::json& v, ValueResolver&) { return v.get<bool>(); }
    static nlohmann::json toJson(bool v) { return v; }
};

template <>
struct FieldTraits<std::string> : ScalarTraits<std::string> {
    static constexpr FieldKind kind = FieldKind::Text;
    static std::string fromJson(const nlohmann::json& v, ValueResolver&) {
        return v.get<std::string>();
    }
    static nlohmann::json toJson(const std::string& v) { return v; }
};

template <>
struct FieldTraits<Vec2> : ScalarTraits<Vec2> {
    static constexpr FieldKind kind = FieldKind::Vector;
    static Vec2 fromJson(const nlohmann::json& v, ValueResolver&) {
        // at() throws when an element is missing, and elements after the second are ignored.
        return {v.at(0).get<float>(), v.at(1).get<float>()};
    }
    static nlohmann::json toJson(Vec2 v) { return nlohmann::json::array({v.x, v.y}); }
};

Color colourFromJson(const nlohmann::json& v);

template <>
struct FieldTraits<Color> : ScalarTraits<Color> {
    static constexpr FieldKind kind = FieldKind::Colour;
    static Color fromJson(const nlohmann::json& v, ValueResolver&) { return colourFromJson(v); }
    // A colour goes out through toHex even if it was read from an array.
    static nlohmann::json toJson(const Color& v) { return v.toHex(); }
};

// Not based on ScalarTraits, because a reference inside a copied tree must be moved to the
// matching copy.
template <>
struct FieldTraits<Ref<Object>> {
    static constexpr FieldKind kind = FieldKind::Object;
    static constexpr bool isList = false;
    static Ref<Object> fromJson(const nlohmann::json& v, ValueResolver& r);
    static nlohmann::json toJson(const Ref<Object>& v);
    static void remap(Ref<Object>& v, const ObjectRemap& remap);
};

template <>
struct FieldTraits<Template> {
    static constexpr FieldKind kind = FieldKind::Template;
    static constexpr bool isList = false;
    static Template fromJson(const nlohmann::json& v, ValueResolver& r);
    static nlohmann::json toJson(const Template& v);
    // Templates are found by name and are not part of the tree being copied, so a copy goes on
    // using the same one.
    static void remap(Template&, const ObjectRemap&) {}
};

nlohmann::json componentRefToJson(const Component* component);

// Matches a reference to Component or any class derived from it. C must be a complete type
// wherever this is used, or the base-class test cannot be evaluated.
template <class C>
struct FieldTraits<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static constexpr FieldKind kind = FieldKind::Component;
    static constexpr bool isList = false;
    // The dynamic cast also lets instances of classes derived from C through.
    static bool accepts(const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; }
    static Ref<C> fromJson(const nlohmann::json& v, ValueResolver& r) {
        if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) return {};
        Component* found = r.component(v.get<std::string>(), &accepts);
        // The resolver returns a plain Component*, so it is cast back to C. The cast gives null
        // both for a null result and for a component of another class.
        return refTo(dynamic_cast<C*>(found));
    }
    static nlohmann::json toJson(const Ref<C>& v) { return componentRefToJson(v.get()); }
    static void remap(Ref<C>& v, const ObjectRemap& remap) {
        // The mapped component comes back as the base type and needs the same cast. An empty
        // reference is left alone.
        if (C* target = v.get()) v = refTo(dynamic_cast<C*>(remap.component(target)));
    }
};

// Copies share the clip with the original, since the inherited remap does nothing.
template <>
struct FieldTraits<std::shared_ptr<const AudioClip>>
    : ScalarTraits<std::shared_ptr<const AudioClip>> {
    static constexpr FieldKind kind = FieldKind::AudioClip;
    static std::shared_ptr<const AudioClip> fromJson(const nlohmann::json& v, ValueResolver& r);
    static nlohmann::json toJson(const std::shared_ptr<const AudioClip>& v);
};

template <>
struct FieldTraits<std::shared_ptr<const Sprite>> : ScalarTraits<std::shared_ptr<const Sprite>> {
    static constexpr FieldKind kind = FieldKind::Sprite;
    static std::shared_ptr<const Sprite> fromJson(const nlohmann::json& v, ValueResolver& r);
    static nlohmann::json toJson(const std::shared_ptr<const Sprite>& v);
};

template <>
struct FieldTraits<Binding> {
    static constexpr FieldKind kind = FieldKind::Binding;
    static constexpr bool isList = false;
    static Binding fromJson(const nlohmann::json& v, ValueResolver& r);
    // Writes the text exactly as it was read instead of rebuilding it from the handles.
    static nlohmann::json toJson(const Binding& v) { return v.text; }
    static void remap(Binding& v, const ObjectRemap& remap);
};

// Handles a list by applying the element's traits to each entry, so any supported element type
// works without further code.
template <class E>
struct FieldTraits<std::vector<E>> {
    using Element = FieldTraits<E>;
    static_assert(!Element::isList, "lists of lists are not scene data");
    static constexpr FieldKind kind = Element::kind;
    static constexpr bool isList = true;
    // Exists only for lists of component references. ClassBuilder::field asks for it under the
    // same condition, so other lists compile without it.
    static bool accepts(const Component& c) requires(Element::kind == FieldKind::Component) {
        return Element::accepts(c);
    }
    // The order of the elements is kept. A JSON null has size zero and gives an empty list.
    static std::vector<E> fromJson(const nlohmann::json& v, ValueResolver& r) {
        std::vector<E> values;
        values.reserve(v.size());
        for (const auto& element : v) values.push_back(Element::fromJson(element, r));
        return values;
    }
    static nlohmann::json toJson(const std::vector<E>& values) {
        // Starting from an explicit array makes an empty list come out as [] and not as null.
        auto out = nlohmann::json::array();
        for (const auto& element : values) out.push_back(Element::toJson(element));
        return out;
    }
    static void remap(std::vector<E>& values, const ObjectRemap& remap) {
        // Flags and numbers hold no references (and std::vector<bool> has no element to bind).
        if constexpr (!std::is_arithmetic_v<E>) {
            // Elements are bound by reference so that each is changed in place.
            for (auto& element : values) Element::remap(element, remap);
        }
    }
};

}  // namespace engine
