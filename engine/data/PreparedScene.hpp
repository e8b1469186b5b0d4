#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/data/ObjectNode.hpp"
#include "engine/data/TemplateNode.hpp"

namespace engine {

// A scene that has passed every check, ready to be built into a world any number of times.
// Building cannot fail: each reference was resolved to a node when the scene was checked.
// Templates the scene uses are made in the world once, when it has none of that name yet, and
// kept across scene loads, so template handles held by static fields stay good.
class PreparedScene : public SceneBuilder {
public:
    PreparedScene(std::string file, std::vector<std::unique_ptr<ObjectNode>> roots,
                  std::vector<std::shared_ptr<const TemplateNode>> templates);

    void build(World& world) override;

    const std::string& file() const { return file_; }
    std::size_t objectCount() const;

private:
    void create(World& world, const ObjectNode& node, Object& object) const;
    void assign(World& world, const ObjectNode& node) const;

    std::string file_;
    std::vector<std::unique_ptr<ObjectNode>> roots_;
    std::vector<std::shared_ptr<const TemplateNode>> templates_;
};

}  // namespace engine
