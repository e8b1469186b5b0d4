/*
 * Reads the list of scenes into a map from index to file path. The constructor does all the
 * reading: it checks the outer shape, then passes the entries to readEntry one at a time. Faults
 * are gathered in problems_, and a bad entry is left out while the others stay usable; the lookups
 * then just read the map.
 */
#include "engine/data/SceneList.hpp"

#include "engine/data/ContentPath.hpp"
#include "engine/data/JsonFile.hpp"

namespace engine {

SceneList::SceneList(std::filesystem::path scenesDir, std::string displayName)
    : scenesDir_(std::move(scenesDir)), displayName_(std::move(displayName)) {
    const std::filesystem::path list = scenesDir_ / "scenes.json";
    if (!std::filesystem::exists(list)) {
        problems_.error({displayName_, "", "", "", "file missing: no scene is listed", 0, 0});
        return;
    }
    const auto json = JsonFile::read(list, displayName_, problems_);
    if (!json) return;
    if (!json->is_object() || !json->contains("scenes") || !(*json)["scenes"].is_array()) {
        problems_.error({displayName_, "", "", "",
                         "expected {\"scenes\": [{\"index\": 0, \"file\": ...}]}", 0, 0});
        return;
    }
    // A stray key beside "scenes" is reported, but the scenes are still read.
    for (const auto& [key, value] : json->items()) {
        if (key != "scenes") problems_.error({displayName_, "", "", key, "unknown key", 0, 0});
    }
    const auto& scenes = (*json)["scenes"];
    for (std::size_t i = 0; i < scenes.size(); ++i) readEntry(i, scenes[i]);
}

// Adds the entry when both index and file are good, otherwise reports the reason and adds nothing.
// An unknown key alone does not reject the entry.
void SceneList::readEntry(std::size_t position, const nlohmann::json& entry) {
    const std::string where = "scenes[" + std::to_string(position) + "]";
    auto fail = [&](const std::string& message) {
        problems_.error({displayName_, "", "", where, message, 0, 0});
    };
    if (!entry.is_object()) return fail("expected {\"index\": N, \"file\": \"name.json\"}");
    for (const auto& [key, value] : entry.items()) {
        if (key != "index" && key != "file") fail("unknown key \"" + key + "\"");
    }
    const auto index = entry.find("index");
    // The tests run in this order so that get is reached with an integer at hand. 2.0 is refused
    // along with "2", as JSON stores it as a floating-point number.
    if (index == entry.end() || !index->is_number_integer() || index->get<int>() < 0) {
        return fail("\"index\" must be a whole number from 0");
    }
    const auto file = entry.find("file");
    // An empty `why` means the name is good, which also guarantees that the entry has a string
    // "file" by the time it is read below.
    const std::string why = file != entry.end() && file->is_string()
                                ? ContentPath::check(file->get<std::string>())
                                : "no file name";
    if (!why.empty()) return fail("\"file\": expected a scene file name, got " + why);
    const int buildIndex = index->get<int>();
    // The first entry for an index keeps it; a later one is reported and dropped.
    if (files_.count(buildIndex) != 0) {
        return fail("scene " + std::to_string(buildIndex) + " is listed twice");
    }
    // The path is stored without looking for the file on disk.
    files_.emplace(buildIndex, scenesDir_ / file->get<std::string>());
}

std::optional<std::filesystem::path> SceneList::file(int index) const {
    const auto it = files_.find(index);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

// The map is ordered by key, so the indices come out ascending whatever their order in the list.
std::vector<int> SceneList::indices() const {
    std::vector<int> out;
    for (const auto& [index, file] : files_) out.push_back(index);
    return out;
}

}  // namespace engine
