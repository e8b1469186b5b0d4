/*
 * Indexes template files by name at construction and turns one into a checked node tree the first
 * time it is asked for. An entry moves through its State in order: expand() parses the stored text
 * into a description, and get() then runs the reference check on it. Parser and checker receive
 * this catalogue through ContentSources, so work on one template can request another, and the
 * state exposes a request that comes back to a template still in progress. Problems travel with
 * the description, and closure() gathers them for a whole set of names.
 */
#include "engine/data/TemplateCatalog.hpp"

#include <algorithm>

#include "engine/data/ContentPath.hpp"
#include "engine/data/ContentSources.hpp"
#include "engine/data/JsonFile.hpp"
#include "engine/data/NodeParser.hpp"
#include "engine/data/NodeReader.hpp"
#include "engine/data/ReferenceChecker.hpp"

namespace engine {

TemplateCatalog::TemplateCatalog(const std::filesystem::path& dir,
                                 const std::filesystem::path& contentRoot, const Registry& registry,
                                 ClipCache& clips, const SpriteCatalog& sprites)
    : registry_(registry), clips_(clips), sprites_(sprites) {
    std::error_code failure;
    // A path that is not a directory, or cannot be examined, leaves the catalogue empty without
    // reporting an error.
    if (!std::filesystem::is_directory(dir, failure)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, failure)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order. Sorting makes it repeatable which of two files
    // with the same template name is kept: the first in path order.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) index(file, ContentPath::display(contentRoot, file));
}

void TemplateCatalog::index(const std::filesystem::path& file, const std::string& displayName) {
    Entry entry;
    entry.file = displayName;
    entry.text = JsonFile::readText(file, displayName, entry.problems);
    // The file's stem is the fallback name, so a file whose text or root name cannot be read still
    // gets an entry, and its problems can be reported through get().
    std::string name = file.stem().string();
    if (entry.text) {
        const auto written = NodeReader::nameIn(*entry.text, displayName, entry.problems);
        if (!written) {
            // Dropping the text makes expand() skip parsing. The description then has a null root
            // but still carries the errors recorded here.
            entry.text.reset();
        } else if (!written->empty()) {
            name = *written;
        }
    }
    if (const auto existing = entries_.find(name); existing != entries_.end()) {
        // The error goes to the entry already kept, because the later file's entry is discarded
        // together with its text.
        existing->second.problems.error(
            {displayName, name, "", "",
             "template \"" + name + "\" is defined twice, also in " + existing->second.file, 0, 0});
        return;
    }
    entries_.emplace(std::move(name), std::move(entry));
}

std::vector<std::string> TemplateCatalog::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

TemplateCatalog::Entry* TemplateCatalog::expand(const std::string& name, std::string& why) {
    const auto it = entries_.find(name);
    if (it == entries_.end()) {
        why = "unknown template @" + name;
        return nullptr;
    }
    Entry& entry = it->second;
    // Meeting Expanding here means that parsing this template led back to it, so continuing would
    // recurse without end.
    if (entry.state == State::Expanding) {
        why = "template @" + name + " places a copy of itself (through the templates it places)";
        return nullptr;
    }
    if (entry.state != State::Unread) return &entry;
    entry.state = State::Expanding;
    auto description = std::make_shared<TemplateNode>();
    description->name = name;
    description->file = entry.file;
    // Problems from indexing are copied in first, so the report lists them ahead of those found
    // while parsing.
    description->report = entry.problems;
    entry.description = description;
    if (entry.text) {
        const ContentSources sources{registry_, *this, clips_, sprites_};
        NodeParser parser(sources, description->report, entry.file, description->uses);
        description->root = NodeReader::readTemplate(*entry.text, parser, description->report);
        // The entry may be keyed by the file's stem, so the parsed root is compared with the key.
        // A mismatch is reported and the tree discarded.
        if (description->root && description->root->name != name) {
            description->report.error(
                {entry.file, description->root->name, "", "name",
                 "the root of template @" + name + " must be named \"" + name + "\"", 0, 0});
            description->root.reset();
        }
    }
    // The nodes replace the text from here on, and the state keeps a later call from parsing
    // again.
    entry.text.reset();
    entry.state = State::Expanded;
    return &entry;
}

std::shared_ptr<const TemplateNode> TemplateCatalog::get(const std::string& name,
                                                         std::string& why) {
    Entry* entry = expand(name, why);
    if (entry == nullptr) return nullptr;
    // expand() lets a template in Checking through because tree() may read it then. get() promises
    // a checked template, so it must refuse.
    if (entry->state == State::Checking) {
        why = "template @" + name + " places a copy of itself (through the templates it places)";
        return nullptr;
    }
    if (entry->state == State::Expanded) {
        entry->state = State::Checking;
        TemplateNode& description = *entry->description;
        if (description.root) {
            const ContentSources sources{registry_, *this, clips_, sprites_};
            ReferenceChecker checker(sources, description.report, description.uses);
            checker.checkTemplate(*description.root);
        }
        entry->state = State::Checked;
    }
    return entry->description;
}

const ObjectNode* TemplateCatalog::tree(const std::string& name, std::string& why) {
    Entry* entry = expand(name, why);
    if (entry == nullptr) return nullptr;
    // The reason is set here because expand() succeeds even when the description has no root.
    if (!entry->description->root) why = "template @" + name + " could not be read";
    return entry->description->root.get();
}

std::vector<std::shared_ptr<const TemplateNode>> TemplateCatalog::closure(
    const std::set<std::string>& names, ValidationReport& report) {
    std::vector<std::shared_ptr<const TemplateNode>> out;
    std::set<std::string> seen;
    std::vector<std::string> queue(names.begin(), names.end());
    while (!queue.empty()) {
        const std::string name = queue.back();
        queue.pop_back();
        // The seen set ends the walk on circular uses and keeps a report from being appended
        // twice. Names without a template are skipped silently.
        if (!seen.insert(name).second || !has(name)) continue;
        std::string why;
        const auto description = get(name, why);
        if (!description) continue;
        report.append(description->report);
        queue.insert(queue.end(), description->uses.begin(), description->uses.end());
        // A template without a tree still contributes its problems above, but is left out of the
        // result.
        if (description->root) out.push_back(description);
    }
    return out;
}

}  // namespace engine
