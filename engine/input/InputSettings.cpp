/*
 * Turns the "input" object of a settings document into platform buttons and axes, and refuses
 * fields it does not know. load reads the file and hands the parsed document to fromJson, which
 * walks the two maps and has a Reader check and convert each entry. The dotted path of the current
 * field is passed down and lengthened on the way, so an error can name the exact spot. The first
 * bad field throws, so a caller gets a complete result or none.
 */
#include "engine/input/InputSettings.hpp"

#include <initializer_list>

#include "engine/data/JsonFile.hpp"
#include "engine/input/InputSettingsError.hpp"
#include "engine/input/KeyNames.hpp"

namespace engine {

namespace {

using nlohmann::json;

// Checked conversions from JSON values to settings types. It keeps only the source name; the value
// and its path come in with each call, so one Reader serves the whole document.
class Reader {
public:
    explicit Reader(std::string source) : source_(std::move(source)) {}

    // Being noreturn, it lets the callers use a value right after its check without an else
    // branch.
    [[noreturn]] void fail(const std::string& field, const std::string& what) const {
        throw InputSettingsError(source_ + ": " + field + ": " + what);
    }

    // Fails on the first key outside the allowed list, so a misspelt field cannot quietly leave
    // its default in force. With "gravty" in the axis Vertical, the message names
    // input.axes.Vertical.gravty and lists the accepted names.
    void onlyKeys(const json& object, const std::string& field,
                  std::initializer_list<std::string_view> allowed) const {
        for (const auto& [key, value] : object.items()) {
            bool known = false;
            for (std::string_view name : allowed) known = known || key == name;
            if (known) continue;
            std::string list;
            for (std::string_view name : allowed)
                list += (list.empty() ? "" : ", ") + std::string(name);
            fail(field + "." + key, "unknown field (expected one of " + list + ")");
        }
    }

    // The key must be present: at() throws the JSON library's own exception otherwise, without the
    // field path, so callers test contains first. The result refers into the parent and lives only
    // as long as it does.
    const json& object(const json& parent, const std::string& key, const std::string& field) const {
        const json& value = parent.at(key);
        if (!value.is_object()) fail(field, "expected an object");
        return value;
    }

    // An empty list is valid and gives an empty vector. A number as the second element fails at
    // index 1, for example input.axes.Vertical.negative[1].
    std::vector<std::string> names(const json& value, const std::string& field) const {
        if (!value.is_array()) fail(field, "expected a list of names");
        std::vector<std::string> out;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_string()) {
                fail(field + "[" + std::to_string(i) + "]", "expected a name");
            }
            out.push_back(value[i].get<std::string>());
        }
        return out;
    }

    std::vector<SDL_Keycode> keys(const json& value, const std::string& field) const {
        std::vector<SDL_Keycode> out;
        const auto list = names(value, field);
        // names keeps each element in place, so this index is also the position in the JSON list
        // and can go into the error.
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto key = keyFromName(list[i]);
            if (!key)
                fail(field + "[" + std::to_string(i) + "]", "unknown key \"" + list[i] + "\"");
            out.push_back(*key);
        }
        return out;
    }

    // Same scheme as keys, but looked up among the controller button names, so a keyboard name
    // such as "Space" is refused here.
    std::vector<SDL_GameControllerButton> buttons(const json& value,
                                                  const std::string& field) const {
        std::vector<SDL_GameControllerButton> out;
        const auto list = names(value, field);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto button = gamepadButtonFromName(list[i]);
            if (!button) {
                fail(field + "[" + std::to_string(i) + "]",
                     "unknown controller button \"" + list[i] + "\"");
            }
            out.push_back(*button);
        }
        return out;
    }

    float nonNegative(const json& value, const std::string& field) const {
        // The type test must come first, because get<double> throws the library's own exception on
        // a string. Zero passes.
        if (!value.is_number() || value.get<double>() < 0.0) fail(field, "expected a number >= 0");
        return value.get<float>();
    }

    bool boolean(const json& value, const std::string& field) const {
        if (!value.is_boolean()) fail(field, "expected true or false");
        return value.get<bool>();
    }

    PlatformButton button(const json& value, const std::string& field) const {
        PlatformButton out;
        // A bare list is shorthand for keys alone, so ["Space"] means the same as {"keys":
        // ["Space"]}. An empty list gives a button that nothing presses.
        if (value.is_array()) {
            out.keys = keys(value, field);
            return out;
        }
        if (!value.is_object()) fail(field, "expected a list of keys or {\"keys\", \"gamepad\"}");
        onlyKeys(value, field, {"keys", "gamepad"});
        if (value.contains("keys")) out.keys = keys(value["keys"], field + ".keys");
        if (value.contains("gamepad"))
            out.gamepadButtons = buttons(value["gamepad"], field + ".gamepad");
        return out;
    }

    PlatformAxis axis(const json& value, const std::string& field) const {
        if (!value.is_object()) fail(field, "expected an object");
        onlyKeys(value, field,
                 {"negative", "positive", "gamepadNegative", "gamepadPositive", "gamepadAxis",
                  "invertGamepadAxis", "sensitivity", "gravity", "deadZone", "snap"});
        // Starts from the defaults in PlatformAxis and overwrites only the fields present, so an
        // axis without "sensitivity" keeps 3 and one without "deadZone" keeps 0.19.
        PlatformAxis out;
        if (value.contains("negative"))
            out.negativeKeys = keys(value["negative"], field + ".negative");
        if (value.contains("positive"))
            out.positiveKeys = keys(value["positive"], field + ".positive");
        if (value.contains("gamepadNegative")) {
            out.negativeGamepadButtons =
                buttons(value["gamepadNegative"], field + ".gamepadNegative");
        }
        if (value.contains("gamepadPositive")) {
            out.positiveGamepadButtons =
                buttons(value["gamepadPositive"], field + ".gamepadPositive");
        }
        if (value.contains("gamepadAxis")) {
            const json& stick = value["gamepadAxis"];
            // A value that is not a string becomes nullopt here, so a wrong type and an unknown
            // name end in the same error.
            const auto parsed =
                stick.is_string() ? gamepadAxisFromName(stick.get<std::string>()) : std::nullopt;
            if (!parsed) {
                fail(field + ".gamepadAxis",
                     "expected a controller axis (leftx, lefty, rightx, righty, triggerleft, "
                     "triggerright)");
            }
            out.gamepadAxis = parsed;
        }
        if (value.contains("invertGamepadAxis")) {
            out.invertGamepadAxis =
                boolean(value["invertGamepadAxis"], field + ".invertGamepadAxis");
        }
        if (value.contains("sensitivity")) {
            out.sensitivity = nonNegative(value["sensitivity"], field + ".sensitivity");
        }
        if (value.contains("gravity"))
            out.gravity = nonNegative(value["gravity"], field + ".gravity");
        if (value.contains("deadZone")) {
            out.deadZone = nonNegative(value["deadZone"], field + ".deadZone");
            // Stick values above the dead zone are stretched back to 0..1, and a dead zone of 1
            // would leave no range to stretch. The test runs on the converted float, so
            // 0.99999999, which rounds to 1.0f, is refused too.
            if (out.deadZone >= 1.0f) fail(field + ".deadZone", "expected a number below 1");
        }
        if (value.contains("snap")) out.snap = boolean(value["snap"], field + ".snap");
        return out;
    }

private:
    std::string source_;
};

}  // namespace

// "input" is required, but "buttons" and "axes" inside it are each optional, and a missing one
// leaves its map empty. Other fields beside "input" at the top level are not looked at.
InputSettings InputSettings::fromJson(const json& settings, const std::string& source) {
    const Reader read(source);
    if (!settings.is_object()) read.fail("(top level)", "expected an object");
    if (!settings.contains("input")) read.fail("input", "missing (the platform's input map)");
    const json& input = read.object(settings, "input", "input");
    read.onlyKeys(input, "input", {"buttons", "axes"});

    InputSettings out;
    if (input.contains("buttons")) {
        const json& buttons = read.object(input, "buttons", "input.buttons");
        for (const auto& [name, value] : buttons.items()) {
            out.buttons.emplace(name, read.button(value, "input.buttons." + name));
        }
    }
    if (input.contains("axes")) {
        const json& axes = read.object(input, "axes", "input.axes");
        for (const auto& [name, value] : axes.items()) {
            out.axes.emplace(name, read.axis(value, "input.axes." + name));
        }
    }
    return out;
}

// Messages carry the file name without its folder. A failed read throws the same exception type as
// a bad field, so callers need only one handler for both.
InputSettings InputSettings::load(const std::filesystem::path& file) {
    std::string error;
    const auto parsed = JsonFile::read(file, file.filename().string(), error);
    if (!parsed) throw InputSettingsError(error);
    return fromJson(*parsed, file.filename().string());
}

}  // namespace engine
