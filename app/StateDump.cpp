#include "app/StateDump.hpp"

#include "engine/core/World.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/services/TestAdService.hpp"
#include "engine/ui/Text.hpp"

namespace app {

namespace {
nlohmann::json storeValue(const engine::PrefValue& value) {
    switch (value.kind) {
        case engine::PrefValue::Kind::Int:
            return {{"type", "int"}, {"value", value.i}};
        case engine::PrefValue::Kind::Float:
            return {{"type", "float"}, {"value", value.f}};
        case engine::PrefValue::Kind::String:
            return {{"type", "text"}, {"value", value.s}};
    }
    return nullptr;
}
}  // namespace

nlohmann::json dumpState(engine::World& world, std::int64_t frame) {
    nlohmann::json store = nlohmann::json::object();
    for (const auto& [key, value] : world.prefs().entries()) store[key] = storeValue(value);

    nlohmann::json labels = nlohmann::json::object();
    nlohmann::json objects = nlohmann::json::array();
    world.forEachObject([&](engine::Object& o) {
        if (!o.activeInHierarchy() || o.destroyed()) return;
        const std::string path = o.path();
        objects.push_back(path);
        if (const auto* text = o.getComponent<engine::Text>(); text && text->isActiveAndEnabled()) {
            labels[path] = text->text;
        }
    });
    // The ad card is drawn over the canvas, not made of objects, so it has an entry of its own.
    const auto* ads = world.system<engine::TestAdService>();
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
