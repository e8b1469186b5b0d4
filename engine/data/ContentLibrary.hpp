#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ClipCache.hpp"
#include "engine/data/SceneList.hpp"
#include "engine/data/SpriteCatalog.hpp"
#include "engine/data/TemplateCatalog.hpp"
#include "engine/data/ValidationReport.hpp"

namespace engine {

class PreparedScene;
class Registry;

// The game's content folder as the engine sees it: the scene list (scenes/scenes.json), the
// sprites (art/sprites.json), the templates (templates/*.json) and the audio clips, each read
// once and kept. It checks a scene whole (its includes and the templates it uses too) before
// anything of it is made, and hands the world a builder only for a scene without problems.
// See docs/scene-format.md.
class ContentLibrary {
public:
    ContentLibrary(std::filesystem::path contentRoot, const Registry& registry, Log& log);
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;
    ~ContentLibrary();

    const std::filesystem::path& root() const { return root_; }
    const SceneList& scenes() const { return scenes_; }
    const SpriteCatalog& sprites() const { return sprites_; }
    TemplateCatalog& templates() { return templates_; }

    // For World::setSceneResolver; the library must outlive the world's use of it.
    SceneResolver makeResolver();

    ValidationReport validateScene(int buildIndex);
    // A scene file by path (as given, or relative to the working folder).
    ValidationReport validateFile(const std::filesystem::path& file);
    // Every template file, used by a scene or not.
    ValidationReport validateTemplates();

    // A builder for a scene without problems; otherwise nullptr and every problem in `report`.
    std::unique_ptr<SceneBuilder> prepareScene(int buildIndex, ValidationReport& report);
    std::unique_ptr<SceneBuilder> prepareFile(const std::filesystem::path& file,
                                              ValidationReport& report);
    // The same, with the problems as text (one per line) in `errors`.
    std::unique_ptr<SceneBuilder> prepareFile(const std::filesystem::path& file,
                                              std::string& errors);

    std::shared_ptr<const AudioClip> audioClip(const std::string& name, std::string& why);
    std::shared_ptr<const Sprite> sprite(std::string_view name) const {
        return sprites_.find(name);
    }

    // See ClipCache::setSynthesiseAhead.
    void setSynthesiseAhead(bool ahead) { clips_.setSynthesiseAhead(ahead); }

private:
    std::unique_ptr<PreparedScene> prepare(const std::filesystem::path& file,
                                           ValidationReport& report);

    std::filesystem::path root_;
    const Registry& registry_;
    Log& log_;
    SceneList scenes_;
    SpriteCatalog sprites_;
    ClipCache clips_;
    TemplateCatalog templates_;
};

}  // namespace engine
