#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The rules for file names written in content: relative, and never climbing out of the folder
// they are read from, so a content file cannot make the game read anything else.
class ContentPath {
public:
    // "" when `text` is an acceptable relative file name, else why not.
    static std::string check(std::string_view text);
    // `file` relative to `root` when it lies inside it ("scenes/menu.json"), else as given.
    static std::string display(const std::filesystem::path& root,
                               const std::filesystem::path& file);
};

}  // namespace engine
