/*
 * Checks scenes and templates and turns a valid scene into a builder. The scene entry points, by
 * index or by path, all end in prepare, which composes the file, checks its references, gathers
 * the templates it needs and gives a builder only if the report is still good. The validate calls
 * run the same work and keep just the report. The catalogues are members, so later checks share
 * what earlier ones loaded.
 */
#include "engine/data/ContentLibrary.hpp"

#include <set>

#include "engine/data/ContentPath.hpp"
#include "engine/data/ContentSources.hpp"
#include "engine/data/PreparedScene.hpp"
#include "engine/data/ReferenceChecker.hpp"
#include "engine/data/SceneComposer.hpp"

namespace engine {

// Members are initialised in the order the header declares them: root_ comes first because the
// others derive their paths from it, and templates_ last because it is handed clips_ and sprites_.
ContentLibrary::ContentLibrary(std::filesystem::path contentRoot, const Registry& registry,
                               Log& log)
    : root_(std::move(contentRoot)),
      registry_(registry),
      log_(log),
      scenes_(root_ / "scenes", ContentPath::display(root_, root_ / "scenes" / "scenes.json")),
      sprites_(root_ / "art", ContentPath::display(root_, root_ / "art" / "sprites.json")),
      clips_(root_),
      templates_(root_ / "templates", root_, registry, clips_, sprites_) {}

ContentLibrary::~ContentLibrary() = default;

SceneResolver ContentLibrary::makeResolver() {
    // The lambda holds `this`, not a copy. `error` is written only when no builder results;
    // warnings of a scene that passes reach the log through prepare.
    return [this](int buildIndex, std::string& error) -> std::unique_ptr<SceneBuilder> {
        ValidationReport report;
        auto builder = prepareScene(buildIndex, report);
        if (!builder) error = report.text();
        return builder;
    };
}

ValidationReport ContentLibrary::validateScene(int buildIndex) {
    ValidationReport report;
    prepareScene(buildIndex, report);
    return report;
}

ValidationReport ContentLibrary::validateFile(const std::filesystem::path& file) {
    ValidationReport report;
    prepare(file, report);
    return report;
}

ValidationReport ContentLibrary::validateTemplates() {
    std::set<std::string> names;
    for (const auto& name : templates_.names()) names.insert(name);
    ValidationReport report;
    // Starting from every known name makes the closure cover all templates; its result is dropped
    // because the problems land in `report`.
    templates_.closure(names, report);
    return report;
}

std::unique_ptr<SceneBuilder> ContentLibrary::prepareScene(int buildIndex,
                                                           ValidationReport& report) {
    const auto file = scenes_.file(buildIndex);
    if (!file) {
        report.error({scenes_.displayName(), "", "", "",
                      "scene " + std::to_string(buildIndex) + " is not in the scene list", 0, 0});
        // An index can be absent because the list itself was faulty, so the list's own problems
        // are added to explain it.
        report.append(scenes_.problems());
        return nullptr;
    }
    // The error_code overload does not throw; a file whose state cannot be read counts as missing.
    if (std::error_code failure; !std::filesystem::is_regular_file(*file, failure)) {
        report.error({scenes_.displayName(), "", "", "",
                      "scene " + std::to_string(buildIndex) + ": its file \"" +
                          ContentPath::display(root_ / "scenes", *file) + "\" is missing",
                      0, 0});
        return nullptr;
    }
    return prepare(*file, report);
}

std::unique_ptr<SceneBuilder> ContentLibrary::prepareFile(const std::filesystem::path& file,
                                                          ValidationReport& report) {
    return prepare(file, report);
}

std::unique_ptr<SceneBuilder> ContentLibrary::prepareFile(const std::filesystem::path& file,
                                                          std::string& errors) {
    ValidationReport report;
    auto builder = prepare(file, report);
    if (!builder) errors = report.text();
    return builder;
}

std::shared_ptr<const AudioClip> ContentLibrary::audioClip(const std::string& name,
                                                           std::string& why) {
    return clips_.get(name, why);
}

std::unique_ptr<PreparedScene> ContentLibrary::prepare(const std::filesystem::path& file,
                                                       ValidationReport& report) {
    const ContentSources sources{registry_, templates_, clips_, sprites_};
    // Shared by the composer and the checker, and read by closure below, so both must be done
    // before the templates are gathered.
    std::set<std::string> usedTemplates;
    std::vector<std::unique_ptr<ObjectNode>> roots;
    SceneComposer composer(sources, root_, report, usedTemplates);
    const bool read = composer.compose(file, roots);
    ReferenceChecker checker(sources, report, usedTemplates);
    if (read) checker.checkScene(roots);
    // Runs even when the scene could not be read, so problems in the templates named so far are
    // reported in the same pass.
    auto templates = templates_.closure(usedTemplates, report);
    if (checker.missedSprite()) report.append(sprites_.problems());
    const std::string name = ContentPath::display(root_, file);
    // Logged before the return below, so warnings show for refused scenes too.
    for (const auto& warning : report.warnings()) log_.warning(warning.text());
    if (!read || !report.ok()) return nullptr;
    return std::make_unique<PreparedScene>(name, std::move(roots), std::move(templates));
}

}  // namespace engine
