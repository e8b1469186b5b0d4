/*
 * Holds the parts of the field traits that need the full Object, AudioClip and Sprite types, plus
 * the checks on raw JSON values. A value is meant to pass checkValueShape first, since several
 * fromJson functions rely on the shape it establishes. fromJson then asks the ValueResolver for
 * whatever the value names, toJson turns the member back into its scene-data form, and remap
 * redirects references after a tree has been copied.
 */
#include "engine/reflect/FieldTraits.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

std::string_view fieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int:
            return "int";
        case FieldKind::Float:
            return "float";
        case FieldKind::Bool:
            return "bool";
        case FieldKind::Text:
            return "text";
        case FieldKind::Vector:
            return "vector";
        case FieldKind::Colour:
            return "colour";
        case FieldKind::Object:
            return "object";
        case FieldKind::Component:
            return "component";
        case FieldKind::Template:
            return "template";
        case FieldKind::AudioClip:
            return "audio clip";
        case FieldKind::Sprite:
            return "sprite";
        case FieldKind::Binding:
            return "binding";
    }
    // Reached only if kind holds a number outside the enum, as every enumerator returns above.
    return "?";
}

// Clips and sprites are also looked up by name but are not counted here: they are shared assets,
// not parts of the scene.
bool isReferenceKind(FieldKind kind) {
    return kind == FieldKind::Object || kind == FieldKind::Component ||
           kind == FieldKind::Template || kind == FieldKind::Binding;
}

namespace {
// Only the count and the type are checked; the numbers may have any size.
bool isColourArray(const nlohmann::json& v) {
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return false;
    return std::all_of(v.begin(), v.end(), [](const nlohmann::json& c) { return c.is_number(); });
}
}  // namespace

// The text returned on a mismatch is a noun phrase saying what was expected, ready to be put into
// a longer message. It judges one value, so the elements of a list have to be passed one at a
// time.
std::string checkValueShape(FieldKind kind, const nlohmann::json& v) {
    switch (kind) {
        case FieldKind::Int:
            if (v.is_number_integer()) {
                // Reading 64 bits before comparing keeps a value such as 3000000000 intact, so it
                // is refused rather than narrowed to some other int.
                const auto wide = v.get<std::int64_t>();
                if (wide < INT32_MIN || wide > INT32_MAX)
                    return "an int from -2147483648 to 2147483647";
                return "";
            }
            // A number written with a fraction part is accepted when it is whole: 3.0 passes, 3.5
            // falls through to "an int", and 1e10 is whole but out of range.
            if (v.is_number_float() && v.get<double>() == std::floor(v.get<double>())) {
                const double whole = v.get<double>();
                return whole < INT32_MIN || whole > INT32_MAX
                           ? "an int from -2147483648 to 2147483647"
                           : "";
            }
            return "an int";
        case FieldKind::Float:
            return v.is_number() ? "" : "a number";
        case FieldKind::Bool:
            return v.is_boolean() ? "" : "true or false";
        case FieldKind::Text:
            return v.is_string() ? "" : "a text";
        case FieldKind::Vector:
            return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()
                       ? ""
                       : "a vector [x, y]";
        case FieldKind::Colour:
            // A string that is not a valid hex colour falls through to the array test, which fails
            // for strings and so produces the message.
            if (v.is_string() && Color::fromHex(v.get<std::string>())) return "";
            return isColourArray(v) ? "" : "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]";
        case FieldKind::Object:
            // Only the JSON type is checked; whether the path leads anywhere is found out when the
            // resolver is asked.
            return v.is_null() || v.is_string() ? "" : "an object path";
        case FieldKind::Component:
            return v.is_null() || v.is_string() ? "" : "a component reference \"path#Class\"";
        case FieldKind::Template:
            // Null and the empty string both mean no template. Otherwise the '@' is required,
            // because fromJson cuts off the first character without looking at it.
            if (v.is_null()) return "";
            return v.is_string() && (v.get<std::string>().empty() || v.get<std::string>()[0] == '@')
                       ? ""
                       : "a template \"@Name\"";
        case FieldKind::AudioClip:
            return v.is_null() || v.is_string() ? "" : "an audio clip name";
        case FieldKind::Sprite:
            return v.is_null() || v.is_string() ? "" : "a sprite name";
        case FieldKind::Binding:
            // Unlike the other references, a binding can be neither null nor empty.
            return v.is_string() && Binding::parse(v.get<std::string>())
                       ? ""
                       : "a binding \"path#Class.operation\" or \"path.setActive(true|false)\"";
    }
    return "a value";
}

// Throws on a bad hex string, and at() throws on an array with fewer than three elements. Alpha is
// optional: [1, 0, 0] gives an alpha of 1.
Color colourFromJson(const nlohmann::json& v) {
    if (v.is_string()) {
        if (auto c = Color::fromHex(v.get<std::string>())) return *c;
        throw std::runtime_error("not a colour: " + v.get<std::string>());
    }
    Color c;
    c.r = v.at(0).get<float>();
    c.g = v.at(1).get<float>();
    c.b = v.at(2).get<float>();
    c.a = v.size() > 3 ? v.at(3).get<float>() : 1.0f;
    return c;
}

// Components are matched by position, so a copy must hold its components in the same order as the
// original. The component at index 2 of the original owner maps to index 2 of the copied one.
Component* ObjectRemap::component(Component* original) const {
    if (original == nullptr) return nullptr;
    Object& owner = original->object();
    Object* mapped = object(&owner);
    // The owner lies outside the copied tree, so the reference keeps pointing at the same
    // component.
    if (mapped == &owner) return original;
    const auto& list = owner.components();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The bounds test covers a copy with fewer components; the result is then null.
        if (list[i].get() == original && i < mapped->components().size()) {
            return mapped->components()[i].get();
        }
    }
    return nullptr;
}

namespace {
bool isEmptyReference(const nlohmann::json& v) {
    return v.is_null() || (v.is_string() && v.get<std::string>().empty());
}
}  // namespace

Ref<Object> FieldTraits<Ref<Object>>::fromJson(const nlohmann::json& v, ValueResolver& r) {
    if (isEmptyReference(v)) return {};
    return refTo(r.object(v.get<std::string>()));
}

nlohmann::json FieldTraits<Ref<Object>>::toJson(const Ref<Object>& v) {
    // A template is written by name with the '@' that marks one, other objects by path. A
    // reference without an object becomes null.
    if (Object* o = v.get()) return o->isTemplate() ? "@" + o->name() : o->path();
    return nullptr;
}

void FieldTraits<Ref<Object>>::remap(Ref<Object>& v, const ObjectRemap& remap) {
    if (Object* target = v.get()) v = refTo(remap.object(target));
}

Template FieldTraits<Template>::fromJson(const nlohmann::json& v, ValueResolver& r) {
    if (isEmptyReference(v)) return {};
    // Drops the '@', so "@Coin" asks the resolver for "Coin". The name is stored beside the handle
    // because toJson writes from the name alone.
    const std::string name = v.get<std::string>().substr(1);
    return Template{refTo(r.templateObject(name)), name};
}

nlohmann::json FieldTraits<Template>::toJson(const Template& v) {
    if (v.name.empty()) return nullptr;
    return "@" + v.name;
}

// Kept outside the Ref<C> template so that one function serves every component class.
nlohmann::json componentRefToJson(const Component* component) {
    if (component == nullptr) return nullptr;
    return component->describe();
}

std::shared_ptr<const AudioClip> FieldTraits<std::shared_ptr<const AudioClip>>::fromJson(
    const nlohmann::json& v, ValueResolver& r) {
    if (isEmptyReference(v)) return nullptr;
    return r.audioClip(v.get<std::string>());
}

nlohmann::json FieldTraits<std::shared_ptr<const AudioClip>>::toJson(
    const std::shared_ptr<const AudioClip>& v) {
    if (!v) return nullptr;
    return v->name();
}

std::shared_ptr<const Sprite> FieldTraits<std::shared_ptr<const Sprite>>::fromJson(
    const nlohmann::json& v, ValueResolver& r) {
    if (isEmptyReference(v)) return nullptr;
    return r.sprite(v.get<std::string>());
}

nlohmann::json FieldTraits<std::shared_ptr<const Sprite>>::toJson(
    const std::shared_ptr<const Sprite>& v) {
    if (!v) return nullptr;
    return v->name;
}

// Throws std::invalid_argument when the text does not parse. Exactly one of the two handles is
// looked up, depending on the form; the other stays empty. The original text is kept for toJson
// and for the messages of invokeBinding.
Binding FieldTraits<Binding>::fromJson(const nlohmann::json& v, ValueResolver& r) {
    Binding binding;
    binding.text = v.get<std::string>();
    std::string why;
    const auto parts = Binding::parse(binding.text, &why);
    if (!parts) throw std::invalid_argument("binding \"" + binding.text + "\": " + why);
    binding.operation = parts->operation;
    binding.setActive = parts->setActive;
    binding.active = parts->active;
    if (parts->setActive) {
        binding.object = refTo(r.object(parts->reference));
    } else {
        // The reference names its class itself, so no further class test is needed. Whether that
        // class has the operation is not checked here.
        const auto anyClass = [](const Component&) { return true; };
        binding.component = refTo(r.component(parts->reference, anyClass));
    }
    return binding;
}

// Whichever handle is empty is skipped. The text keeps its original wording, even when the handle
// now points into a copy.
void FieldTraits<Binding>::remap(Binding& v, const ObjectRemap& remap) {
    if (Object* target = v.object.get()) v.object = refTo(remap.object(target));
    if (Component* target = v.component.get()) v.component = refTo(remap.component(target));
}

}  // namespace engine
