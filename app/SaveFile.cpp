/*
 * Converts the progress store between a list of key and value pairs and JSON text on disk. Writing
 * goes through toJson, which state dumps use as well, and entryJson gives each value its type
 * name. Reading reverses this through entryProblem, which checks an entry and fills in its value
 * in one pass. The two helpers must agree on type names and value forms, or a written file could
 * not be read back.
 */
#include "app/SaveFile.hpp"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>

#include "engine/data/JsonFile.hpp"
#include "engine/data/JsonText.hpp"

namespace app {

namespace {

using Json = nlohmann::json;
using engine::PrefValue;

Json entryJson(const PrefValue& value) {
    switch (value.kind) {
        case PrefValue::Kind::Int:
            return {{"type", "int"}, {"value", value.i}};
        case PrefValue::Kind::Float:
            if (std::isnan(value.f)) return {{"type", "float"}, {"value", nullptr}};
            // The float is widened to a double without loss, so narrowing it again on reading
            // gives the same float: 0.1f is written as 0.10000000149011612.
            return {{"type", "float"}, {"value", value.f}};
        case PrefValue::Kind::String:
            return {{"type", "text"}, {"value", value.s}};
    }
    return nullptr;
}

// What is wrong with one entry of a save file, or "" when `out` holds its value.
std::string entryProblem(const Json& entry, PrefValue& out) {
    if (!entry.is_object()) {
        return "expected {\"type\": ..., \"value\": ...}, got " + engine::JsonText::brief(entry);
    }
    // Stray keys are refused even when both expected ones are present.
    for (const auto& [key, value] : entry.items()) {
        if (key != "type" && key != "value")
            return "unknown key \"" + key + "\" (expected type, value)";
    }
    const auto type = entry.find("type");
    const auto value = entry.find("value");
    if (type == entry.end()) return "no \"type\"";
    if (value == entry.end()) return "no \"value\"";
    // A type that is not a string matches none of the three names and so reaches the error at the
    // end.
    const std::string name = type->is_string() ? type->get<std::string>() : "";
    if (name == "int") {
        if (!value->is_number_integer()) {
            return "an int needs a whole number, got " + engine::JsonText::brief(*value);
        }
        // Compared in the signedness the JSON value was stored with. 18446744073709551615 read as
        // a signed 64-bit number would become -1 and seem to fit; as unsigned it is refused.
        const bool fits =
            value->is_number_unsigned()
                ? value->get<std::uint64_t>() <=
                      std::uint64_t(std::numeric_limits<std::int32_t>::max())
                : value->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                      value->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
        if (!fits) {
            return "an int must lie from -2147483648 to 2147483647, got " +
                   engine::JsonText::brief(*value);
        }
        out = PrefValue::ofInt(std::int32_t(value->get<std::int64_t>()));
        return "";
    }
    if (name == "float") {
        if (value->is_null()) {
            out = PrefValue::ofFloat(std::numeric_limits<float>::quiet_NaN());
            return "";
        }
        if (!value->is_number()) {
            return "a float needs a number (or null for not-a-number), got " +
                   engine::JsonText::brief(*value);
        }
        // Checked as a double before narrowing, since converting a value outside a float's range
        // is undefined. 1e39 is refused here, while a whole number such as 3 is accepted.
        const double v = value->get<double>();
        if (std::fabs(v) > double(FLT_MAX)) {
            return "a float must lie within about -3.4e38 to 3.4e38, got " +
                   engine::JsonText::brief(*value);
        }
        out = PrefValue::ofFloat(float(v));
        return "";
    }
    if (name == "text") {
        if (!value->is_string())
            return "a text needs a string, got " + engine::JsonText::brief(*value);
        out = PrefValue::ofString(value->get<std::string>());
        return "";
    }
    return "\"type\" must be \"int\", \"float\" or \"text\", got " + engine::JsonText::brief(*type);
}

}  // namespace

// When a key occurs twice in the entries, the later value wins. The JSON object sorts its keys, so
// the order of the entries is not kept.
nlohmann::json SaveFile::toJson(const Entries& entries) {
    Json store = Json::object();
    for (const auto& [key, value] : entries) store[key] = entryJson(value);
    return store;
}

bool SaveFile::write(const std::string& path, const Entries& entries, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // With the replace handler, bytes that are not valid UTF-8 come out as the replacement
    // character; the default handler would throw.
    if (out) out << toJson(entries).dump(1, ' ', false, Json::error_handler_t::replace) << '\n';
    if (!out) {
        error = "cannot write the save file " + path;
        return false;
    }
    return true;
}

// All or nothing: the first bad entry ends the reading and the entries gathered so far are
// dropped, so a caller cannot load half a store.
std::optional<SaveFile::Entries> SaveFile::read(const std::string& path, std::string& error) {
    const auto json = engine::JsonFile::read(path, path, error);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        error =
            path + ": expected {\"KEY\": {\"type\": \"int\"|\"float\"|\"text\", \"value\": ...}}";
        return std::nullopt;
    }
    Entries entries;
    for (const auto& [key, entry] : json->items()) {
        if (key.empty()) {
            error = path + ": entry \"\": a key cannot be empty";
            return std::nullopt;
        }
        PrefValue value;
        // entryProblem sets the value only when it reports no problem, so the value is used only
        // after this test.
        if (const std::string problem = entryProblem(entry, value); !problem.empty()) {
            error = path + ": entry \"" + key + "\": " + problem;
            return std::nullopt;
        }
        entries.emplace_back(key, std::move(value));
    }
    return entries;
}

}  // namespace app
