/*
 * Collects the component type names found in the JSON files under two content folders and checks
 * that each name in the game's registry is among them. The check runs one way: a type that content
 * names but the registry lacks is not reported here. The unused names are joined into one message,
 * so a single run shows them all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/Registration.hpp"
#include "engine/reflect/Registry.hpp"

namespace {

namespace fs = std::filesystem;

// Every class a component list names, anywhere in a scene, a shared piece or a template.
void collectTypes(const nlohmann::json& node, std::set<std::string>& types) {
    if (node.is_object()) {
        if (auto components = node.find("components");
            components != node.end() && components->is_array()) {
            for (const auto& component : *components) {
                // The order of these checks matters: get throws on a value that is not a string,
                // and an entry without a type is passed over.
                if (component.is_object() && component.contains("type") &&
                    component["type"].is_string()) {
                    types.insert(component["type"].get<std::string>());
                }
            }
        }
        // Descends into every value, the components list included, so lists nested at any depth
        // are found.
        for (const auto& [key, value] : node.items()) collectTypes(value, types);
    } else if (node.is_array()) {
        for (const auto& value : node) collectTypes(value, types);
    }
}

std::set<std::string> typesUsedByContent(const fs::path& content) {
    std::set<std::string> types;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // Malformed JSON makes parse throw, which fails the test instead of skipping the file.
            collectTypes(nlohmann::json::parse(in), types);
        }
    }
    return types;
}

// A class the game registers but no scene uses never reaches a player.
TEST(Content, EveryGameClassIsUsedBySomeSceneOrTemplate) {
    engine::Registry registry;
    app::registerGameComponents(registry);
    const std::set<std::string> used = typesUsedByContent(VORPELLO_CONTENT_DIR);

    std::string unused;
    for (const std::string& name : registry.names()) {
        if (!used.contains(name)) unused += " " + name;
    }
    EXPECT_TRUE(unused.empty()) << "registered but in no scene or template:" << unused;
}

}  // namespace
