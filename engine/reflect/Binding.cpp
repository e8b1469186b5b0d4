/*
 * Turns the text of a scene-data binding into its parts, and later runs the binding when its event
 * fires. Parsing is purely textual: it finds no objects, and FieldTraits<Binding>::fromJson
 * resolves the returned reference to a handle. Invoking starts from that handle and looks the
 * operation up by name on each call, so a missing target or operation is logged there and the call
 * is dropped.
 */
#include "engine/reflect/Binding.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {

namespace {

// The cast matters because isalnum is undefined for negative char values. A leading digit is
// accepted.
bool isIdentifier(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    });
}

std::optional<Binding::Parts> fail(std::string* why, std::string reason) {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
}

}  // namespace

// A '#' anywhere selects the operation form, so "a#B.setActive(true)" fails: "setActive(true)" is
// not an identifier.
std::optional<Binding::Parts> Binding::parse(std::string_view text, std::string* why) {
    const auto hash = text.find('#');
    if (hash == std::string_view::npos) {
        const auto call = text.rfind(".setActive(");
        if (call == std::string_view::npos || text.back() != ')') {
            return fail(why, "expected \"path#Class.operation\" or \"path.setActive(true|false)\"");
        }
        // ".setActive(" has 11 characters and the closing bracket is the twelfth. For
        // "menu.setActive(true)", call is 4 and the size 20, so 4 characters from index 15 give
        // "true".
        const std::string_view argument = text.substr(call + 11, text.size() - call - 12);
        if (argument != "true" && argument != "false") {
            return fail(why, "setActive takes true or false");
        }
        if (call == 0) return fail(why, "setActive needs an object path before it");
        Parts parts;
        parts.reference = std::string(text.substr(0, call));
        parts.setActive = true;
        parts.active = argument == "true";
        return parts;
    }
    // The last dot counts, as the path may contain dots too; one before the '#' belongs to the
    // path. "menu/Play#Button[1].press" splits at index 19 into "menu/Play#Button[1]" and "press".
    const auto dot = text.rfind('.');
    if (dot == std::string_view::npos || dot < hash) {
        return fail(why, "expected \"path#Class.operation\": no operation after the class");
    }
    const std::string_view operation = text.substr(dot + 1);
    if (!isIdentifier(operation)) {
        return fail(why, std::string("\"").append(operation).append("\" is not an operation name"));
    }
    if (hash == 0) return fail(why, "expected an object path before '#'");
    if (dot == hash + 1) return fail(why, "expected a class name after '#'");
    Parts parts;
    parts.reference = std::string(text.substr(0, dot));
    parts.operation = std::string(operation);
    return parts;
}

void invokeBinding(World& world, const Binding& binding, float value) {
    if (binding.setActive) {
        // The handle can still yield an object already marked destroyed, so both states are
        // tested.
        Object* target = binding.object.get();
        if (target == nullptr || target->destroyed()) {
            world.log().error("binding \"" + binding.text + "\": its object is gone");
            return;
        }
        target->setActive(binding.active);
        return;
    }
    Component* target = binding.component.get();
    if (target == nullptr || target->destroyed()) {
        world.log().error("binding \"" + binding.text + "\": its component is gone");
        return;
    }
    const ClassInfo* info = target->classInfo();
    const OperationInfo* operation = info ? info->operation(binding.operation) : nullptr;
    if (operation == nullptr) {
        world.log().error("binding \"" + binding.text + "\": " + std::string(target->className()) +
                          " has no operation " + binding.operation);
        return;
    }
    // The value is passed on every call; an operation registered without arguments ignores it.
    world.invoke(*target, [&] { operation->call(*target, value); });
}

}  // namespace engine
