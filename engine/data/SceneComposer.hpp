#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/data/ContentSources.hpp"
#include "engine/data/ObjectNode.hpp"
#include "engine/data/ValidationReport.hpp"

namespace engine {

// Reads a scene file and the shared pieces it includes into one tree of ObjectNodes:
//   {"objects": [...], "include": ["shared/a.json",
//                                  {"include": "shared/b.json", "under": "Canvas",
//                                   "overrides": {"PauseMenu/Title#Text": {"text": "Paused"}}}]}
// An include's path is relative to the including file; its objects follow the file's own
// objects (as roots, or as the last children of "under"), in the order the includes are listed.
class SceneComposer {
public:
    SceneComposer(const ContentSources& sources, const std::filesystem::path& contentRoot,
                  ValidationReport& report, std::set<std::string>& usedTemplates);

    // The scene's objects; false when the file itself could not be read as a scene.
    bool compose(const std::filesystem::path& file,
                 std::vector<std::unique_ptr<ObjectNode>>& roots);

private:
    bool composeFile(const std::filesystem::path& file, const std::string& displayName,
                     std::vector<std::unique_ptr<ObjectNode>>& roots);
    void include(nlohmann::json& entry, const std::string& where,
                 const std::filesystem::path& including, const std::string& includingName,
                 std::vector<std::unique_ptr<ObjectNode>>& roots);
    std::string display(const std::filesystem::path& file) const;

    const ContentSources& sources_;
    std::filesystem::path contentRoot_;
    ValidationReport& report_;
    std::set<std::string>& usedTemplates_;
    std::vector<std::filesystem::path> stack_;  // the files being read, outermost first
};

}  // namespace engine
