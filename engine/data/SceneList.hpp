#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/ValidationReport.hpp"

namespace engine {

// The build list, content/scenes/scenes.json: {"scenes": [{"index": 0, "file": "menu.json"}]},
// each file relative to the scenes folder.
class SceneList {
public:
    SceneList(std::filesystem::path scenesDir, std::string displayName);

    std::optional<std::filesystem::path> file(int index) const;
    std::vector<int> indices() const;
    bool contains(int index) const { return files_.count(index) != 0; }
    bool empty() const { return files_.empty(); }
    // The lowest listed index, -1 when none is.
    int firstIndex() const { return files_.empty() ? -1 : files_.begin()->first; }
    const ValidationReport& problems() const { return problems_; }
    const std::string& displayName() const { return displayName_; }

private:
    void readEntry(std::size_t position, const nlohmann::json& entry);

    std::filesystem::path scenesDir_;
    std::string displayName_;
    ValidationReport problems_;
    std::map<int, std::filesystem::path> files_;
};

}  // namespace engine
