/*
 * Judges and shortens content file names by their text, without following symbolic links.
 */
#include "engine/data/ContentPath.hpp"

namespace engine {

std::string ContentPath::check(std::string_view text) {
    if (text.empty()) return "an empty file name";
    const std::filesystem::path path{std::string(text)};
    // The leading slash is tested separately because on Windows "/x" has no drive and so is not
    // absolute.
    if (path.is_absolute() || text.front() == '/' || text.front() == '\\') {
        return "an absolute path (content files are named relative to their folder)";
    }
    // Compares whole parts: "a/../b.json" is refused, "a..b.json" passes.
    for (const auto& part : path) {
        if (part == "..") return "a path that leaves its folder (\"..\")";
    }
    return "";
}

std::string ContentPath::display(const std::filesystem::path& root,
                                 const std::filesystem::path& file) {
    std::error_code failure;
    const auto absoluteFile = std::filesystem::absolute(file, failure).lexically_normal();
    const auto absoluteRoot = std::filesystem::absolute(root, failure).lexically_normal();
    const std::filesystem::path relative = absoluteFile.lexically_relative(absoluteRoot);
    // A file outside the root gives "../other/x.json" or, with no common base, an empty path.
    if (relative.empty() || *relative.begin() == "..") return file.generic_string();
    return relative.generic_string();
}

}  // namespace engine
