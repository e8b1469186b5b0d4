/*
 * Checks how SvgRasterizer turns SVG text or files into surfaces of a requested pixel size, and
 * how its recolouring rewrites colours in the SVG source. The drawing tests share one small file,
 * written anew for each test, and read pixels back through Image. The recolouring cases work on
 * plain strings and need no file. The remaining tests pin down which input raises a RenderError
 * and what its message must contain.
 */
#include <gtest/gtest.h>

#include "engine/render/Image.hpp"
#include "engine/render/RenderError.hpp"
#include "engine/render/SvgRasterizer.hpp"
#include "harness/CaseNames.hpp"
#include "harness/RenderTestSupport.hpp"

namespace engine {
namespace {

using test::colourNear;

// A red square with a green disc in the middle, in a 12x10 viewBox that leaves a transparent
// band of one unit left and right.
constexpr const char* kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 12 10">
  <rect x="1" y="0" width="10" height="10" fill="#FF0000"/>
  <circle cx="6" cy="5" r="3" style="fill:#00FF00"/>
</svg>)";

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};

class SvgRasterizerTest : public ::testing::Test {
protected:
    test::ScratchDir dir;
    // Needs dir to exist already, so the order of these two members matters.
    std::filesystem::path drawing = dir.write("drawing.svg", kDrawing);
};

struct SizeCase {
    int width, height;
};

class SvgRasterizerSizes : public SvgRasterizerTest,
                           public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SvgRasterizerSizes, RendersTheDrawingAtExactlyThePixelSize) {
    const auto [w, h] = GetParam();
    const SurfacePtr surface = SvgRasterizer::rasterizeFile(drawing, w, h);
    ASSERT_EQ(surface->w, w);
    ASSERT_EQ(surface->h, h);
    const Image image = Image::fromSurface(*surface);
    // The centre of the image is the centre of the disc at any size.
    EXPECT_TRUE(colourNear(image.pixel(w / 2, h / 2), kGreen));
    // Inside the square but outside the disc, near its top edge.
    EXPECT_TRUE(colourNear(image.pixel(w / 2, h / 40), kRed));
    // Column 0 is in the empty band, which is a twelfth of the width: 4 pixels at a width of 48.
    EXPECT_EQ(image.pixel(0, h / 2).a, 0);
}

// All three keep the viewBox's 12:10 shape, at 4, 20 and 100 pixels per unit, so no extra margin
// arises from fitting the drawing.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SvgRasterizerSizes,
    ::testing::Values(SizeCase{48, 40}, SizeCase{240, 200}, SizeCase{1200, 1000}),
    harness::namedBy([](const SizeCase& c) { return harness::caseName(c.width, "by", c.height); }));

TEST_F(SvgRasterizerTest, EdgesAreSmoothAtLargeSizes) {
    // Crisp means the disc's edge is a one- or two-pixel blend, not a blocky upscale.
    const Image image = Image::fromSurface(*SvgRasterizer::rasterizeFile(drawing, 1200, 1000));
    int blended = 0;
    for (int x = 0; x < 1200; ++x) {
        // At 100 pixels per unit, row 350 is 1.5 units above the disc's centre. The disc's half
        // width there is sqrt(9 - 2.25), about 2.6 units, so the row crosses its edge near columns
        // 340 and 860.
        const SDL_Color c = image.pixel(x, 350);
        // Pure red has no green and pure green no red, so a pixel with both is a blend of square
        // and disc.
        if (c.r > 10 && c.g > 10) ++blended;
    }
    // Two crossings of one or two blended pixels each give 2 to 4.
    EXPECT_GE(blended, 2);
    EXPECT_LE(blended, 4);
}

TEST_F(SvgRasterizerTest, RecolourMapMakesAVariantOfTheSameDrawing) {
    // The key is in lower case while the drawing has #00FF00 inside a style attribute; it must
    // match all the same.
    const RecolorMap blueDisc{{"#00ff00", "#0000FF"}};
    const Image image =
        Image::fromSurface(*SvgRasterizer::rasterizeFile(drawing, 120, 100, blueDisc));
    EXPECT_TRUE(colourNear(image.pixel(60, 50), kBlue));
    EXPECT_TRUE(colourNear(image.pixel(60, 2), kRed));
}

TEST_F(SvgRasterizerTest, HalfTransparentPixelsKeepTheirColour) {
    const char* faint = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
      <rect width="4" height="4" fill="#4aa3df" fill-opacity="0.5"/></svg>)";
    const Image image = Image::fromSurface(*SvgRasterizer::rasterizeText(faint, 8, 8));
    // The colour stays at full strength and only alpha is halved. Channels multiplied by alpha
    // would give about 37 for red, not 0x4a, which is 74.
    EXPECT_TRUE(colourNear(image.pixel(4, 4), SDL_Color{0x4a, 0xa3, 0xdf, 128}, 3));
}

struct RecolourCase {
    const char* name;
    const char* svg;
    RecolorMap map;
    const char* expected;
};

void PrintTo(const RecolourCase& c, std::ostream* os) {
    *os << c.name;
}

class SvgRecolour : public ::testing::TestWithParam<RecolourCase> {};

TEST_P(SvgRecolour, ReplacesOnlyTheNamedColours) {
    const RecolourCase& c = GetParam();
    EXPECT_EQ(SvgRasterizer::recolor(c.svg, c.map), c.expected);
}

// Replacements come out in lower case. A swap is done in one pass, or the first colour would be
// turned back again. #f00 matches its six-digit form, and two extra alpha digits are carried over.
// #abc stands for #aabbcc but is left alone in url() and href, where it names an element. A longer
// run of digits or a trailing letter means the text is no colour.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgRecolour,
    ::testing::Values(
        RecolourCase{"either_case",
                     R"(fill="#5CC45C" stroke="#5cc45c")",
                     {{"#5cc45c", "#E53935"}},
                     R"(fill="#e53935" stroke="#e53935")"},
        RecolourCase{"swap_is_not_chained",
                     "#ff0000 #00ff00",
                     {{"#ff0000", "#00ff00"}, {"#00ff00", "#ff0000"}},
                     "#00ff00 #ff0000"},
        RecolourCase{
            "alpha_digits_kept", "fill:#ffc83d80;", {{"#ffc83d", "#b07d12"}}, "fill:#b07d1280;"},
        RecolourCase{"short_form", "fill:#f00", {{"#ff0000", "#1e88e5"}}, "fill:#1e88e5"},
        RecolourCase{"references_untouched",
                     R"x(fill="url(#abc)" href="#abc" x="#abc")x",
                     {{"#aabbcc", "#000000"}},
                     R"x(fill="url(#abc)" href="#abc" x="#000000")x"},
        RecolourCase{"longer_names_untouched",
                     "#ff0000ff00 #ff0000z",
                     {{"#ff0000", "#000000"}},
                     "#ff0000ff00 #ff0000z"},
        RecolourCase{"unlisted_colours_untouched", "#123456", {{"#ff0000", "#000000"}}, "#123456"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SvgRasterizerErrors, MissingFileNamesTheFile) {
    try {
        SvgRasterizer::rasterizeFile("content/art/no_such_drawing.svg", 10, 10);
        FAIL() << "expected an error";
    } catch (const RenderError& e) {
        EXPECT_NE(std::string(e.what()).find("content/art/no_such_drawing.svg"), std::string::npos)
            << e.what();
    }
}

TEST_F(SvgRasterizerTest, BadSvgNamesTheFile) {
    // The text breaks off inside the rect tag, so the file can be read but not parsed.
    const auto broken = dir.write("broken.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect)");
    try {
        SvgRasterizer::rasterizeFile(broken, 10, 10);
        FAIL() << "expected an error";
    } catch (const RenderError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("bad SVG"), std::string::npos) << message;
        EXPECT_NE(message.find(broken.string()), std::string::npos) << message;
    }
}

TEST_F(SvgRasterizerTest, RejectsEmptySizesAndBadRecolourEntries) {
    // Three kinds of bad input: a width of zero, a key that is not a hex colour, and a replacement
    // with five digits.
    EXPECT_THROW(SvgRasterizer::rasterizeFile(drawing, 0, 10), RenderError);
    EXPECT_THROW(SvgRasterizer::rasterizeFile(drawing, 10, 10, {{"red", "#00ff00"}}), RenderError);
    EXPECT_THROW(SvgRasterizer::recolor("#ff0000", {{"#ff0000", "#12345"}}), RenderError);
}

}  // namespace
}  // namespace engine
