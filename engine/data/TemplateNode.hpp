#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/data/ObjectNode.hpp"
#include "engine/data/ValidationReport.hpp"

namespace engine {

// A template read and checked once, shared by every scene that uses it.
struct TemplateNode {
    std::string name;
    std::string file;
    std::unique_ptr<ObjectNode> root;  // null when the file could not be read as an object tree
    ValidationReport report;
    std::set<std::string> uses;  // other templates its values or placements refer to
};

}  // namespace engine
