/*
 * Reads audio content from JSON and turns each problem into an AudioError that names the file and
 * the field. Callers pass the path of the enclosing object along with a key, and the two are
 * joined for the message. The typed readers fetch the member, check its type, then check its
 * limits, and `fail` ends the read at the first problem.
 */
#include "engine/audio/AudioJsonReader.hpp"

#include <cmath>
#include <cstdio>

#include "engine/audio/AudioError.hpp"
#include "engine/data/JsonFile.hpp"

namespace engine {

namespace {

std::string formatNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Limits of 0 to 10 read "must be from 0 to 10", or "must be above 0 and at most 10" when the
// minimum itself is excluded. An infinite maximum is left out of the text.
std::string describeLimits(const AudioJsonReader::Limits& limits) {
    if (std::isinf(limits.max)) {
        return (limits.aboveMin ? "must be above " : "must be at least ") +
               formatNumber(limits.min);
    }
    return "must be " + std::string(limits.aboveMin ? "above " : "from ") +
           formatNumber(limits.min) + (limits.aboveMin ? " and at most " : " to ") +
           formatNumber(limits.max);
}

}  // namespace

nlohmann::json AudioJsonReader::readFile(const std::string& path) {
    std::string error;
    auto json = JsonFile::read(path, path, error);
    if (!json) throw AudioError(error);
    return std::move(*json);
}

// Joining "notes[1]" and "wave" gives "notes[1].wave"; at the top level, where the field is empty,
// the key stands alone.
std::string AudioJsonReader::join(const std::string& field, std::string_view key) {
    return field.empty() ? std::string(key) : field + "." + std::string(key);
}

std::string AudioJsonReader::index(const std::string& field, std::size_t i) {
    return field + "[" + std::to_string(i) + "]";
}

// Always throws. Callers rely on that: `member` dereferences its result right after the check, and
// `wave` ends here without returning a value.
void AudioJsonReader::fail(const std::string& field, const std::string& reason) const {
    throw AudioError(fileName_ + ": " + (field.empty() ? "" : field + ": ") + reason);
}

void AudioJsonReader::requireObject(const nlohmann::json& value, const std::string& field) const {
    if (!value.is_object()) {
        fail(field, std::string("expected an object, got ") + value.type_name());
    }
}

// Rejects keys outside the list, so a misspelt optional field is reported and does not silently
// become its fallback. Check with requireObject first, as this expects an object.
void AudioJsonReader::allowOnly(const nlohmann::json& object, const std::string& field,
                                std::initializer_list<std::string_view> keys) const {
    for (const auto& item : object.items()) {
        bool known = false;
        for (std::string_view key : keys) known = known || item.key() == key;
        if (!known) fail(join(field, item.key()), "unknown field");
    }
}

const nlohmann::json& AudioJsonReader::member(const nlohmann::json& object,
                                              const std::string& field,
                                              std::string_view key) const {
    const auto found = object.find(key);
    if (found == object.end()) fail(join(field, key), "missing");
    return *found;
}

float AudioJsonReader::checkedNumber(const nlohmann::json& value, const std::string& path,
                                     Limits limits) const {
    if (!value.is_number()) fail(path, std::string("expected a number, got ") + value.type_name());
    // Compared as a double, before narrowing to float could round a value just outside the limits
    // onto them.
    const double v = value.get<double>();
    // With a minimum of 0, a value of 0 passes unless `aboveMin` is set. The maximum itself is
    // accepted either way.
    const bool low = limits.aboveMin ? v <= limits.min : v < limits.min;
    if (low || v > limits.max)
        fail(path, describeLimits(limits) + " (got " + formatNumber(v) + ")");
    return float(v);
}

float AudioJsonReader::number(const nlohmann::json& object, const std::string& field,
                              std::string_view key, Limits limits) const {
    return checkedNumber(member(object, field, key), join(field, key), limits);
}

// The fallback covers only an absent key and is not checked against the limits. A key that is
// present with null still fails as not a number.
float AudioJsonReader::number(const nlohmann::json& object, const std::string& field,
                              std::string_view key, Limits limits, float fallback) const {
    if (!object.contains(key)) return fallback;
    return number(object, field, key, limits);
}

// The type is judged by how the number is written, so 2.0 is refused as a fraction although its
// value is whole. The result passes through float, which holds whole numbers exactly up to
// 16777216.
int AudioJsonReader::integer(const nlohmann::json& object, const std::string& field,
                             std::string_view key, Limits limits) const {
    const nlohmann::json& value = member(object, field, key);
    if (!value.is_number_integer()) {
        fail(join(field, key), std::string("expected a whole number, got ") +
                                   (value.is_number() ? "a fraction" : value.type_name()));
    }
    return int(checkedNumber(value, join(field, key), limits));
}

// Names must match exactly, including case, so "Sine" is unknown.
Wave AudioJsonReader::wave(const nlohmann::json& object, const std::string& field,
                           std::string_view key) const {
    const nlohmann::json& value = member(object, field, key);
    if (!value.is_string()) {
        fail(join(field, key), std::string("expected a text, got ") + value.type_name());
    }
    const auto name = value.get<std::string>();
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    fail(join(field, key),
         "unknown wave \"" + name + "\" (expected sine, square, triangle, saw or noise)");
}

// The fallback replaces the envelope as a whole, never single fields: once the key is present, all
// four members are required. An object with only "attack" fails with "decay" reported as missing.
Envelope AudioJsonReader::envelope(const nlohmann::json& object, const std::string& field,
                                   std::string_view key, const Envelope& fallback) const {
    if (!object.contains(key)) return fallback;
    const std::string path = join(field, key);
    const nlohmann::json& value = object.at(key);
    requireObject(value, path);
    allowOnly(value, path, {"attack", "decay", "sustain", "release"});
    // Times may run from 0 to 10, both included, while sustain is held to 0 to 1.
    constexpr Limits seconds{0.0, 10.0};
    Envelope e;
    e.attack = number(value, path, "attack", seconds);
    e.decay = number(value, path, "decay", seconds);
    e.sustain = number(value, path, "sustain", {0.0, 1.0});
    e.release = number(value, path, "release", seconds);
    return e;
}

}  // namespace engine
