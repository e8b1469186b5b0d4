#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/TemplateNode.hpp"

namespace engine {

class ClipCache;
class Registry;
class SpriteCatalog;

// The templates of content/templates/*.json, each one object tree named by its root's name and
// referred to as "@Name". Every file is read once when the catalogue is made; a template is
// checked the first time a scene (or another template) uses it, and kept.
class TemplateCatalog {
public:
    TemplateCatalog(const std::filesystem::path& dir, const std::filesystem::path& contentRoot,
                    const Registry& registry, ClipCache& clips, const SpriteCatalog& sprites);

    bool has(std::string_view name) const { return entries_.count(name) != 0; }
    std::vector<std::string> names() const;

    // The checked template; nullptr with the reason when there is no such template or when
    // templates place copies of each other in a circle. A template with problems is returned
    // too (its report lists them).
    std::shared_ptr<const TemplateNode> get(const std::string& name, std::string& why);
    // The template's objects as read, for references into it ("@Owl/Wing") while templates are
    // still being checked.
    const ObjectNode* tree(const std::string& name, std::string& why);
    // The templates `names` use, directly or through each other, with their problems added to
    // `report` once each.
    std::vector<std::shared_ptr<const TemplateNode>> closure(const std::set<std::string>& names,
                                                             ValidationReport& report);

private:
    enum class State { Unread, Expanding, Expanded, Checking, Checked };
    struct Entry {
        std::string file;
        std::optional<std::string> text;  // until it is read into nodes
        ValidationReport problems;
        State state = State::Unread;
        std::shared_ptr<TemplateNode> description;
    };

    void index(const std::filesystem::path& file, const std::string& displayName);
    Entry* expand(const std::string& name, std::string& why);

    const Registry& registry_;
    ClipCache& clips_;
    const SpriteCatalog& sprites_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
