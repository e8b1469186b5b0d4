/*
 * Builds one object tree from a scene file and the files it includes, by recursion: composeFile
 * reads a file's own objects and hands each listed include to include, which calls composeFile for
 * the included file and attaches the result. stack_ holds the files currently being read and is
 * how a cycle is noticed. A failed include is reported and left out while the rest of the scene
 * goes on.
 */
#include "engine/data/SceneComposer.hpp"

#include <algorithm>

#include "engine/data/ContentPath.hpp"
#include "engine/data/JsonFile.hpp"
#include "engine/data/NodeParser.hpp"
#include "engine/data/NodeReader.hpp"

namespace engine {

namespace {

// Gives one form to different spellings of a path, so that "shared/../a.json" and "a.json" compare
// equal in the cycle check. If the file system cannot answer, the path is tidied as text alone.
std::filesystem::path identity(const std::filesystem::path& file) {
    std::error_code failure;
    auto canonical = std::filesystem::weakly_canonical(file, failure);
    return failure ? file.lexically_normal() : canonical;
}

// The pointers are borrowed: they hold as long as the nodes live, whichever list owns them.
std::vector<ObjectNode*> pointers(const std::vector<std::unique_ptr<ObjectNode>>& nodes) {
    std::vector<ObjectNode*> out;
    out.reserve(nodes.size());
    for (const auto& node : nodes) out.push_back(node.get());
    return out;
}

}  // namespace

SceneComposer::SceneComposer(const ContentSources& sources,
                             const std::filesystem::path& contentRoot, ValidationReport& report,
                             std::set<std::string>& usedTemplates)
    : sources_(sources),
      contentRoot_(contentRoot),
      report_(report),
      usedTemplates_(usedTemplates) {}

std::string SceneComposer::display(const std::filesystem::path& file) const {
    return ContentPath::display(contentRoot_, file);
}

// False means the scene file itself is missing or unreadable. Problems in its includes go to the
// report and still give true, so callers must look there too.
bool SceneComposer::compose(const std::filesystem::path& file,
                            std::vector<std::unique_ptr<ObjectNode>>& roots) {
    const std::string name = display(file);
    if (!std::filesystem::is_regular_file(file)) {
        report_.error({name, "", "", "", "scene file missing", 0, 0});
        return false;
    }
    return composeFile(file, name, roots);
}

bool SceneComposer::composeFile(const std::filesystem::path& file, const std::string& displayName,
                                std::vector<std::unique_ptr<ObjectNode>>& roots) {
    const auto text = JsonFile::readText(file, displayName, report_);
    if (!text) return false;
    // Templates placed in a file that turns out not to parse are not the scene's.
    std::set<std::string> used;
    NodeParser parser(sources_, report_, displayName, used);
    NodeReader::Scene scene;
    if (!NodeReader::readScene(*text, parser, report_, scene)) return false;
    usedTemplates_.insert(used.begin(), used.end());
    // Pushed before the includes are read and popped after the last one; an early return in
    // between would leave the file on the stack and make later includes of it look like cycles.
    stack_.push_back(identity(file));
    // The file's own objects go in before any include, which sets their order and lets "under"
    // find them.
    for (auto& root : scene.roots) roots.push_back(std::move(root));
    if (auto& includes = scene.include) {
        if (!includes->is_array()) {
            report_.error({displayName, "", "", "include", "expected a list of includes", 0, 0});
        } else {
            for (std::size_t i = 0; i < includes->size(); ++i) {
                // Each include gets the list as it stands, so "under" may also name an object
                // brought in by an earlier include, but not by a later one.
                include((*includes)[i], "include[" + std::to_string(i) + "]", file, displayName,
                        roots);
            }
        }
    }
    stack_.pop_back();
    return true;
}

void SceneComposer::include(nlohmann::json& entry, const std::string& where,
                            const std::filesystem::path& including,
                            const std::string& includingName,
                            std::vector<std::unique_ptr<ObjectNode>>& roots) {
    auto fail = [&](const std::string& message) {
        report_.error({includingName, "", "", where, message, 0, 0});
    };
    // Points at the entry itself for the short form, a plain string. For an object entry, a
    // pointer still unchanged after the loop shows that the "include" key was absent.
    const nlohmann::json* name = &entry;
    const nlohmann::json* under = nullptr;
    nlohmann::json* overrides = nullptr;
    if (entry.is_object()) {
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const std::string& key = it.key();
            if (key == "include")
                name = &*it;
            else if (key == "under")
                under = &*it;
            else if (key == "overrides")
                overrides = &*it;
            else
                fail("unknown key \"" + key + "\" (expected include, under, overrides)");
        }
        if (name == &entry) return fail("an include needs an \"include\" file name");
    }
    if (!name->is_string()) return fail("expected an included file name");
    const std::string relative = name->get<std::string>();
    if (const std::string bad = ContentPath::check(relative); !bad.empty()) {
        return fail("include \"" + relative + "\": " + bad);
    }
    const std::filesystem::path file = including.parent_path() / relative;
    if (!std::filesystem::is_regular_file(file)) {
        return fail("include file \"" + relative + "\" missing");
    }
    const auto id = identity(file);
    // Looks at files still being read, so including the same piece twice side by side is allowed.
    // If a includes b and b includes a, the search finds a at the bottom of the stack and the
    // message reads a -> b -> a.
    if (const auto at = std::find(stack_.begin(), stack_.end(), id); at != stack_.end()) {
        std::string chain;
        for (auto it = at; it != stack_.end(); ++it) chain += display(*it) + " -> ";
        return fail("include cycle: " + chain + display(file));
    }
    // Read into a list of its own, so a piece that fails leaves the including file's objects
    // untouched.
    std::vector<std::unique_ptr<ObjectNode>> piece;
    const std::string pieceName = display(file);
    if (!composeFile(file, pieceName, piece)) return;
    // Applied once the piece has its own includes but before it is attached, so override paths
    // start at the piece's roots. Problems are reported under the including file, where the
    // overrides are written.
    if (overrides != nullptr) {
        NodeParser parser(sources_, report_, includingName, usedTemplates_);
        parser.overrides(*overrides, pointers(piece), pieceName);
    }
    if (under == nullptr) {
        for (auto& node : piece) roots.push_back(std::move(node));
        return;
    }
    if (!under->is_string() || under->get<std::string>().empty()) {
        return fail("\"under\" must be an object path");
    }
    bool ambiguous = false;
    std::string missing;
    // Searches the including file's roots, which do not hold the piece yet, so a piece cannot be
    // placed under one of its own objects.
    ObjectNode* parent =
        ObjectNode::find(pointers(roots), under->get<std::string>(), ambiguous, missing);
    if (parent == nullptr) {
        return fail("\"under\": object \"" + under->get<std::string>() + "\" not found in " +
                    includingName);
    }
    // The parent link is set before the move, because `node` is null afterwards.
    for (auto& node : piece) {
        node->parent = parent;
        parent->children.push_back(std::move(node));
    }
}

}  // namespace engine
