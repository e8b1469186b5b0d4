#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/data/ValidationReport.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

// The named sprites of content/art/sprites.json:
//   {"sprites": {"DinoBody": {"file": "dino/body.svg", "size": [1.3, 1.6], "pivot": [0.5, 0],
//                             "recolor": {"#5cc45c": "#e53935"}}}}
// "file" is relative to the art folder and must exist; "size" (default [1, 1]) and "pivot"
// (default [0.5, 0.5]) are optional, and so is "recolor".
class SpriteCatalog {
public:
    // Reads `artDir`/sprites.json; a missing file is an empty catalogue, noted in `problems`.
    SpriteCatalog(std::filesystem::path artDir, std::string displayName);

    std::shared_ptr<const Sprite> find(std::string_view name) const;
    // Why a sprite the file defines cannot be used (its drawing is missing, a field is bad), or ""
    // when it can or is not defined at all.
    std::string problemOf(std::string_view name) const;
    const ValidationReport& problems() const { return problems_; }
    const std::string& displayName() const { return displayName_; }
    std::size_t size() const { return sprites_.size(); }

private:
    void readEntry(const std::string& name, const nlohmann::json& entry);

    std::filesystem::path artDir_;
    std::string displayName_;
    ValidationReport problems_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    std::map<std::string, std::string, std::less<>> broken_;
};

}  // namespace engine
