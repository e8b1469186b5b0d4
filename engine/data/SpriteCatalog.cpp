/*
 * Loads the sprite definitions and sorts them into two maps: sprites_ for entries that passed each
 * check and broken_ for the rest, with the first problem found. The constructor checks the outer
 * shape and calls readEntry for each name. Lookups go to find first; when that gives null,
 * problemOf tells a rejected sprite from one that was not defined.
 */
#include "engine/data/SpriteCatalog.hpp"

#include "engine/data/ContentPath.hpp"
#include "engine/data/JsonFile.hpp"

namespace engine {

namespace {

// Must be true before toVector is called, which reads both elements without checking.
bool isVector(const nlohmann::json& v) {
    return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number();
}

Vec2 toVector(const nlohmann::json& v) {
    return {v[0].get<float>(), v[1].get<float>()};
}

// The length test narrows what Color::fromHex may accept to seven characters, the "#rrggbb" form.
bool isHexColour(const std::string& text) {
    return text.size() == 7 && Color::fromHex(text).has_value();
}

}  // namespace

SpriteCatalog::SpriteCatalog(std::filesystem::path artDir, std::string displayName)
    : artDir_(std::move(artDir)), displayName_(std::move(displayName)) {
    const std::filesystem::path file = artDir_ / "sprites.json";
    if (!std::filesystem::exists(file)) {
        problems_.error({displayName_, "", "", "", "file missing: no sprite is defined", 0, 0});
        return;
    }
    const auto json = JsonFile::read(file, displayName_, problems_);
    if (!json) return;
    if (!json->is_object() || !json->contains("sprites") || !(*json)["sprites"].is_object()) {
        problems_.error({displayName_, "", "", "", "expected {\"sprites\": {NAME: {...}}}", 0, 0});
        return;
    }
    for (const auto& [key, value] : json->items()) {
        if (key != "sprites") problems_.error({displayName_, "", "", key, "unknown key", 0, 0});
    }
    for (const auto& [name, entry] : (*json)["sprites"].items()) readEntry(name, entry);
}

// Goes on after a bad key so that one run reports the entry's other problems as well. A single
// fault is enough to keep the whole sprite out of sprites_.
void SpriteCatalog::readEntry(const std::string& name, const nlohmann::json& entry) {
    const std::string where = "sprites." + name;
    std::string firstProblem;
    auto fail = [&](const std::string& field, const std::string& message) {
        problems_.error(
            {displayName_, "", "", field.empty() ? where : where + "." + field, message, 0, 0});
        // Takes the text of the error just added, so it has to follow the call above. Later
        // problems go to the report but do not replace the first.
        if (firstProblem.empty()) firstProblem = problems_.errors().back().text();
    };
    if (!entry.is_object()) {
        fail("", "expected an object with \"file\"");
        broken_.emplace(name, firstProblem);
        return;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    bool good = true;
    for (const auto& [key, value] : entry.items()) {
        if (key == "file") {
            const std::string why =
                value.is_string() ? ContentPath::check(value.get<std::string>()) : "not a text";
            if (!why.empty()) {
                fail(key, "expected a file name relative to the art folder, got " + why);
                good = false;
                // Leaves before the path is built, since the value may not be a string and get
                // would throw.
                continue;
            }
            sprite->file = artDir_ / value.get<std::string>();
            if (!std::filesystem::is_regular_file(sprite->file)) {
                fail(key, "drawing \"" + value.get<std::string>() + "\" missing");
                good = false;
            }
        } else if (key == "size" || key == "pivot") {
            if (!isVector(value)) {
                fail(key, "expected a vector [x, y]");
                good = false;
            } else if (key == "size") {
                sprite->size = toVector(value);
                // Both sides must be above 0, so [0, 32] is refused. A pivot has no such limit and
                // may be zero or negative.
                if (sprite->size.x <= 0.0f || sprite->size.y <= 0.0f) {
                    fail(key, "must be above 0");
                    good = false;
                }
            } else {
                sprite->pivot = toVector(value);
            }
        } else if (key == "recolor") {
            if (!value.is_object()) {
                fail(key, "expected {\"#rrggbb\": \"#rrggbb\"}");
                good = false;
                continue;
            }
            // Each pair is judged alone: a bad one marks the sprite as broken, and the loop still
            // checks the others.
            for (const auto& [from, to] : value.items()) {
                if (!isHexColour(from) || !to.is_string() || !isHexColour(to.get<std::string>())) {
                    fail(key + "." + from, "expected \"#rrggbb\": \"#rrggbb\"");
                    good = false;
                    continue;
                }
                sprite->recolor[from] = to.get<std::string>();
            }
        } else {
            fail(key, "unknown key (expected file, size, pivot, recolor)");
            good = false;
        }
    }
    // Tests for the key and not for a usable value, so a "file" that was present but wrong is not
    // reported a second time as missing.
    if (!entry.contains("file")) {
        fail("file", "missing");
        good = false;
    }
    if (good) {
        sprites_.emplace(name, std::move(sprite));
    } else {
        // `good` turns false only alongside a call to fail, so firstProblem has been recorded by
        // now.
        broken_.emplace(name, firstProblem);
    }
}

// Empty both for a good sprite and for an unknown name, so it is of use after find has returned
// null.
std::string SpriteCatalog::problemOf(std::string_view name) const {
    const auto it = broken_.find(name);
    return it == broken_.end() ? std::string() : it->second;
}

// Null for unknown and rejected names alike. The returned pointer shares ownership, so a sprite
// can outlive the catalog.
std::shared_ptr<const Sprite> SpriteCatalog::find(std::string_view name) const {
    const auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace engine
