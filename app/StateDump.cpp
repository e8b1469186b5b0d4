/*
 * Collects a snapshot of a world into one JSON object. It walks the objects once to gather paths
 * and label texts, and takes the store in the save file's own format.
 */
#include "app/StateDump.hpp"

#include "app/SaveFile.hpp"
#include "engine/core/World.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/services/TestAdService.hpp"
#include "engine/ui/Text.hpp"

namespace app {

nlohmann::json dumpState(engine::World& world, std::int64_t frame) {
    const nlohmann::json store = SaveFile::toJson(world.prefs().entries());

    nlohmann::json labels = nlohmann::json::object();
    nlohmann::json objects = nlohmann::json::array();
    world.forEachObject([&](engine::Object& o) {
        if (!o.activeInHierarchy() || o.destroyed()) return;
        const std::string path = o.path();
        objects.push_back(path);
        if (const auto* text = o.getComponent<engine::Text>(); text && text->isActiveAndEnabled()) {
            // Labels are keyed by path, so of two active labels with the same path the one visited
            // later wins, while the object list holds both paths.
            labels[path] = text->text;
        }
    });
    // The ad card is drawn over the canvas, not made of objects, so it has an entry of its own.
    const auto* ads = world.system<engine::TestAdService>();
    // A world without the ad service gets the same keys, with "showing" false and no placement
    // name.
    const nlohmann::json ad = {{"showing", ads != nullptr && ads->showing()},
                               {"placement", ads != nullptr ? ads->placement() : std::string()}};
    return {{"frame", frame},
            {"scene", world.sceneIndex()},
            {"timeScale", world.time().timeScale},
            {"store", store},
            {"labels", labels},
            {"objects", objects},
            {"ad", ad}};
}

}  // namespace app
