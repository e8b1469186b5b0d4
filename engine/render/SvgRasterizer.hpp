#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/SurfacePtr.hpp"

namespace engine {

// "#rrggbb" -> "#rrggbb", either case; turns one drawing into coloured variants.
using RecolorMap = std::map<std::string, std::string>;

// Renders SVG drawings with librsvg straight at the pixel size they are shown at, so they stay
// crisp at any window size. The drawing is fitted into the size by its own preserveAspectRatio.
// Errors throw RenderError naming the file.
class SvgRasterizer {
public:
    // A straight-alpha SDL_PIXELFORMAT_ARGB8888 surface of exactly width x height.
    static SurfacePtr rasterizeFile(const std::filesystem::path& file, int width, int height,
                                    const RecolorMap& recolor = {});
    // `name` is used in error messages in place of a file name.
    static SurfacePtr rasterizeText(std::string_view svg, int width, int height,
                                    const RecolorMap& recolor = {},
                                    const std::string& name = "<svg text>");

    // Replaces every colour in `svg` written as #rrggbb, #rrggbbaa (alpha kept) or #rgb that
    // the map names; replacements are not themselves replaced again. Throws RenderError for a
    // map entry that is not a #rrggbb pair.
    static std::string recolor(std::string_view svg, const RecolorMap& map);

    static std::string readFile(const std::filesystem::path& file);
};

}  // namespace engine
