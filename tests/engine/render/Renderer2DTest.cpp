/*
 * Draws shapes, textures and letterbox bars through a Renderer2D into small headless windows and
 * checks pixels of the result. The fixture tests share one path: clear, draw, take an Image with
 * readPixels, then compare chosen pixels with colourNear, giving a tolerance where the default
 * does not fit. Sample points are worked out by hand from the rectangle drawn, so moving a shape
 * means moving its samples too. The two tests at the end build their own windows and compare whole
 * frames instead, to check that what was composed really reaches the renderer's back buffer or the
 * window's surface.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/RenderError.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/SvgRasterizer.hpp"
#include "harness/RenderTestSupport.hpp"

namespace engine {
namespace {

using test::colourNear;

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kBlack{0, 0, 0, 255};
constexpr SDL_Color kOrange{0xff, 0x8a, 0x3d, 255};
constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};

// Dereferences the parse result without testing it, so pass nothing but well-formed colour
// literals.
Color colour(const char* hex) {
    return *Color::fromHex(hex);
}

class Renderer2DTest : public ::testing::Test {
protected:
    // Must stay above draw: members are built in declaration order and draw's initialiser calls
    // window->renderer(). Destruction runs the other way, so draw goes before the window.
    std::unique_ptr<Window> window = test::headlessWindow(320, 180);
    Renderer2D draw{window->renderer()};

    // Left half red, right half blue.
    Texture halves() {
        // Drawn at 40x20, twenty times its own size, so columns 0 to 19 are red and 20 to 39 blue.
        // The sample columns in the tests below rely on that split.
        const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="1">
          <rect width="1" height="1" fill="#ff0000"/>
          <rect x="1" width="1" height="1" fill="#0000ff"/></svg>)";
        return Texture::fromSurface(*SvgRasterizer::rasterizeText(svg, 40, 20));
    }
};

TEST_F(Renderer2DTest, ClearFillsTheWholeOutput) {
    draw.clear(colour("#8fd3ff"));
    const Image image = draw.readPixels();
    ASSERT_EQ(image.width(), 320);
    ASSERT_EQ(image.height(), 180);
    // The first and the last pixel at tolerance 0, so a clear that stops one row or column short
    // is noticed.
    EXPECT_TRUE(colourNear(image.pixel(0, 0), SDL_Color{0x8f, 0xd3, 0xff, 255}, 0));
    EXPECT_TRUE(colourNear(image.pixel(319, 179), SDL_Color{0x8f, 0xd3, 0xff, 255}, 0));
}

TEST_F(Renderer2DTest, RoundedRectHasItsColourInsideAndBackgroundAtTheCorners) {
    draw.clear(colour("#ffffff"));
    // Covers columns 40 to 239 and rows 40 to 139, which puts the centre at (140, 90).
    draw.fillRoundedRect({40, 40, 200, 100}, 24, colour("#ff8a3d"));
    const Image image = draw.readPixels();
    EXPECT_TRUE(colourNear(image.pixel(140, 90), kOrange));
    // Straight edges reach the rectangle's border.
    EXPECT_TRUE(colourNear(image.pixel(140, 40), kOrange, 4));
    EXPECT_TRUE(colourNear(image.pixel(40, 90), kOrange, 4));
    // The corners are cut round.
    for (const SDL_Point corner :
         {SDL_Point{41, 41}, SDL_Point{238, 41}, SDL_Point{41, 138}, SDL_Point{238, 138}}) {
        // With radius 24 the first arc is centred on (64, 64). The middle of pixel (41, 41) is
        // 22.5 away on both axes, about 31.8 in all, so it lies outside the arc and keeps the
        // background.
        EXPECT_TRUE(colourNear(image.pixel(corner.x, corner.y), kWhite))
            << corner.x << "," << corner.y;
    }
    // Both samples lie 20 pixels outside the rectangle, before its left and top edges and beyond
    // its right and bottom ones.
    EXPECT_TRUE(colourNear(image.pixel(20, 20), kWhite));
    EXPECT_TRUE(colourNear(image.pixel(260, 160), kWhite));
}

TEST_F(Renderer2DTest, OutlineLiesInsideTheRectangle) {
    draw.clear(colour("#ffffff"));
    draw.strokeRoundedRect({40, 40, 200, 100}, 24, 6, colour("#2b3a2f"));
    const Image image = draw.readPixels();
    // A 6 pixel stroke kept inside the rectangle fills rows 40 to 45 at the top and columns 234 to
    // 239 at the right, so row 42 and column 237 are in the band.
    EXPECT_TRUE(colourNear(image.pixel(140, 42), SDL_Color{0x2b, 0x3a, 0x2f, 255}, 4));
    EXPECT_TRUE(colourNear(image.pixel(237, 90), SDL_Color{0x2b, 0x3a, 0x2f, 255}, 4));
    EXPECT_TRUE(colourNear(image.pixel(140, 90), kWhite));
    // A stroke centred on the edge would span 37 to 43 and darken this row; it has to stay white.
    EXPECT_TRUE(colourNear(image.pixel(140, 37), kWhite));
    EXPECT_TRUE(colourNear(image.pixel(41, 41), kWhite));
}

// A fill pixel with outline on both sides of it is a hole in the outline.
int outlineGaps(const Image& image) {
    // Needs both red and green low, so neither the red fill (red 255) nor the white background
    // counts as outline.
    const auto dark = [&image](int x, int y) {
        const SDL_Color c = image.pixel(x, y);
        return c.r < 60 && c.g < 60;
    };
    int gaps = 0;
    // The border pixels are skipped so that the neighbours looked up below are always inside the
    // image.
    for (int y = 1; y + 1 < image.height(); ++y) {
        for (int x = 1; x + 1 < image.width(); ++x) {
            // Fill and background both have red 255, so a hole is found whichever of the two shows
            // through; pixels below 150 are taken as outline.
            if (image.pixel(x, y).r < 150) continue;
            // Both neighbours on one axis must be dark. A pixel along the outline's normal inner
            // or outer edge has outline on one side only and is not counted.
            if ((dark(x - 1, y) && dark(x + 1, y)) || (dark(x, y - 1) && dark(x, y + 1))) ++gaps;
        }
    }
    return gaps;
}

TEST_F(Renderer2DTest, OutlineHasNoGapsAtFractionalPositions) {
    // Straight sides are long thin triangles, where the software rasteriser can leave holes.
    for (const float thickness : {2.0f, 4.0f, 5.0f}) {
        for (const float shift : {0.0f, 0.375f, 0.75f}) {
            draw.clear(colour("#ffffff"));
            // The shift goes into the size as well as the position, so opposite edges get
            // different fractions. At 0.375 the left edge is at 20.675 and the right one at
            // 271.05, while at 0 they are at 20.3 and 270.3.
            const SDL_FRect r{20.3f + shift, 20.7f + shift, 250.0f + shift, 120.0f + 3 * shift};
            // The fill uses the same rectangle as the stroke, so it lies beneath the whole outline
            // and shows red through a hole.
            draw.fillRoundedRect(r, 16, colour("#ff0000"));
            draw.strokeRoundedRect(r, 16, thickness, colour("#000000"));
            EXPECT_EQ(outlineGaps(draw.readPixels()), 0)
                << "thickness " << thickness << ", shift " << shift;
        }
    }
}

TEST_F(Renderer2DTest, TextureIsTintedAndFaded) {
    draw.clear(colour("#000000"));
    const Texture texture = halves();
    TextureDraw how;
    // Half alpha over black halves the red: 255 * 0.5 is about 128, the value expected at (5, 10).
    how.tint = Color{1.0f, 1.0f, 1.0f, 0.5f};
    draw.drawTexture(texture, {0, 0, 40, 20}, how);
    how.tint = colour("#00000000");
    // The literal's last two digits gave alpha 0. Setting it to 1 leaves a black but opaque tint,
    // which multiplies the texture's colours down to black.
    how.tint.a = 1.0f;
    draw.drawTexture(texture, {100, 0, 40, 20}, how);
    const Image image = draw.readPixels();
    EXPECT_TRUE(colourNear(image.pixel(5, 10), SDL_Color{128, 0, 0, 255}, 3));
    EXPECT_TRUE(colourNear(image.pixel(105, 10), kBlack));
}

TEST_F(Renderer2DTest, TranslucentShapesBlendEachPixelOnce) {
    // Half-black over white is mid grey everywhere on the straight parts: a pixel blended twice
    // (an overlap of the pieces a shape is drawn in) would come out darker.
    draw.clear(colour("#ffffff"));
    const Color halfBlack{0.0f, 0.0f, 0.0f, 0.5f};
    // The 8 pixel band takes rows 40 to 47 and 132 to 139, and columns 40 to 47 and 232 to 239.
    // The samples at 44, 135, 43 and 236 fall inside it, clear of its edges.
    draw.strokeRoundedRect({40, 40, 200, 100}, 24, 8, halfBlack);
    draw.fillRoundedRect({60, 60, 160, 60}, 12, halfBlack);
    const Image image = draw.readPixels();
    const SDL_Color grey{127, 127, 127, 255};
    // Columns 70 to 209 stay on the outline's straight part, which runs from 64 to 216 between the
    // corner arcs.
    for (int x = 70; x < 210; ++x) {
        ASSERT_TRUE(colourNear(image.pixel(x, 44), grey, 1)) << "outline top, x " << x;
        ASSERT_TRUE(colourNear(image.pixel(x, 135), grey, 1)) << "outline bottom, x " << x;
        ASSERT_TRUE(colourNear(image.pixel(x, 90), grey, 1)) << "fill, x " << x;
    }
    for (int y = 70; y < 110; ++y) {
        ASSERT_TRUE(colourNear(image.pixel(43, y), grey, 1)) << "outline left, y " << y;
        ASSERT_TRUE(colourNear(image.pixel(236, y), grey, 1)) << "outline right, y " << y;
        // Column 52 is between the outline, which ends at 47, and the fill, which starts at 60, so
        // nothing may have touched it.
        ASSERT_TRUE(colourNear(image.pixel(52, y), kWhite, 0)) << "between, y " << y;
    }
}

TEST_F(Renderer2DTest, ScaledTextureKeepsItsColoursAndFadesOnlyAtItsBorder) {
    draw.clear(colour("#000000"));
    // Scales the 40x20 texture by three, onto columns 10 to 129 and rows 10 to 69, with the seam
    // at 10 + 60 = 70.
    draw.drawTexture(halves(), {10.0f, 10.0f, 120.0f, 60.0f});
    const Image image = draw.readPixels();
    EXPECT_TRUE(colourNear(image.pixel(40, 40), kRed, 0));
    EXPECT_TRUE(colourNear(image.pixel(100, 40), kBlue, 0));
    // Columns 9 and 131 are outside the destination, so the faded border must not spill onto them.
    EXPECT_TRUE(colourNear(image.pixel(9, 40), kBlack, 0));
    EXPECT_TRUE(colourNear(image.pixel(131, 40), kBlack, 0));
    // The seam between the halves is resampled, not stepped.
    const SDL_Color seam = image.pixel(70, 40);
    EXPECT_GT(seam.r, 0);
    EXPECT_GT(seam.b, 0);
}

// One orientation of the two-coloured texture; left is the colour expected at its left end, and
// the test derives the right end as the other colour.
struct FlipCase {
    const char* name;
    bool flipX;
    double angle;
    SDL_Color left;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in FlipCase's namespace.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const FlipCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class Renderer2DFlips : public Renderer2DTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(Renderer2DFlips, FlipsAndRotatesAroundThePivot) {
    const FlipCase& c = GetParam();
    draw.clear(colour("#ffffff"));
    TextureDraw how;
    how.flipX = c.flipX;
    how.angleDegrees = c.angle;
    // No pivot is set, and the samples hold if the turn is about the centre (120, 60), which keeps
    // a half turn inside the same rectangle.
    draw.drawTexture(halves(), {100, 50, 40, 20}, how);
    const Image image = draw.readPixels();
    EXPECT_TRUE(colourNear(image.pixel(105, 60), c.left));
    // Columns 105 and 134 mirror each other in the range 100 to 139, so a flip or a half turn
    // swaps their colours.
    EXPECT_TRUE(colourNear(image.pixel(134, 60), c.left.r == 255 ? kBlue : kRed));
}

// Each half is one flat colour from top to bottom, so a half turn looks like a flip, and a flip
// plus a half turn looks like the plain drawing. The names become part of the test names and must
// be unique.
INSTANTIATE_TEST_SUITE_P(Cases, Renderer2DFlips,
                         ::testing::Values(FlipCase{"plain", false, 0, kRed},
                                           FlipCase{"flipped", true, 0, kBlue},
                                           FlipCase{"half_turn", false, 180, kBlue},
                                           FlipCase{"flipped_half_turn", true, 180, kRed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Renderer2DTest, RotatesAroundAGivenPivot) {
    draw.clear(colour("#ffffff"));
    TextureDraw how;
    how.angleDegrees = 90;  // clockwise on screen, about the left end
    // Measured from the destination's top left corner, so {0, 10} is the middle of the left edge.
    how.pivot = SDL_FPoint{0, 10};
    draw.drawTexture(halves(), {100, 50, 40, 20}, how);
    const Image image = draw.readPixels();
    // The red half now hangs below the pivot at (100, 60), the blue half below that.
    EXPECT_TRUE(colourNear(image.pixel(100, 70), kRed));
    EXPECT_TRUE(colourNear(image.pixel(100, 95), kBlue));
    // This point was on the texture's right half before the turn; afterwards the texture covers
    // just columns 90 to 109.
    EXPECT_TRUE(colourNear(image.pixel(120, 60), kWhite));
}

TEST_F(Renderer2DTest, LetterboxBarsAreBlack) {
    // The fixture's 320x180 window has the canvas's own shape and so no bars. At 400x180 the
    // canvas takes 320 columns, which leaves (400 - 320) / 2 = 40 on each side.
    auto wide = test::headlessWindow(400, 180);
    Renderer2D wideDraw(wide->renderer());
    wideDraw.clear(colour("#8fd3ff"));
    // Has to follow the clear, which fills the whole output and would paint over the bars.
    wideDraw.drawLetterbox(wide->viewport());
    const Image image = wideDraw.readPixels();
    const float barWidth = wide->viewport().contentRect().x;
    EXPECT_FLOAT_EQ(barWidth, 40.0f);
    EXPECT_TRUE(colourNear(image.pixel(5, 90), kBlack, 0));
    EXPECT_TRUE(colourNear(image.pixel(395, 90), kBlack, 0));
    EXPECT_TRUE(colourNear(image.pixel(200, 90), SDL_Color{0x8f, 0xd3, 0xff, 255}, 0));
}

TEST_F(Renderer2DTest, ClipLimitsDrawing) {
    draw.clear(colour("#ffffff"));
    draw.setClip(SDL_FRect{0, 0, 160, 180});
    // Asks for the whole window, so the white at column 200 can come from nothing but the clip,
    // which ends at column 160.
    draw.fillRect({0, 0, 320, 180}, colour("#ff0000"));
    draw.setClip(std::nullopt);
    const Image image = draw.readPixels();
    EXPECT_TRUE(colourNear(image.pixel(100, 90), kRed, 0));
    EXPECT_TRUE(colourNear(image.pixel(200, 90), kWhite, 0));
}

TEST_F(Renderer2DTest, ScreenshotIsAReadablePngOfTheOutput) {
    test::ScratchDir dir;
    draw.clear(colour("#ffffff"));
    draw.fillRoundedRect({40, 40, 200, 100}, 24, colour("#ff8a3d"));
    const auto file = dir.path() / "shot.png";
    draw.savePng(file);

    std::ifstream in(file, std::ios::binary);
    // Zeroed first, so a missing or short file leaves bytes that fail the comparison.
    char signature[8] = {};
    in.read(signature, 8);
    // Both lengths are given because the array has no terminating null.
    EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    const Image back = Image::loadPng(file);
    EXPECT_EQ(back.width(), 320);
    EXPECT_EQ(back.height(), 180);
    EXPECT_TRUE(colourNear(back.pixel(140, 90), kOrange));
    EXPECT_TRUE(colourNear(back.pixel(5, 5), kWhite, 0));
}

TEST_F(Renderer2DTest, ScreenshotIntoAMissingFolderNamesThePath) {
    draw.clear(colour("#ffffff"));
    try {
        draw.savePng("/nonexistent-folder/shot.png");
        // Reached if savePng returns normally; FAIL leaves the test at once. The try block is used
        // instead of EXPECT_THROW because the message itself is checked.
        FAIL() << "expected an error";
    } catch (const RenderError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent-folder/shot.png"), std::string::npos);
    }
    EXPECT_THROW(Image::loadPng("/nonexistent-folder/shot.png"), RenderError);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// What an SDL renderer's back buffer holds, as RGB words.
std::vector<std::uint32_t> backBuffer(SDL_Renderer* renderer, int width, int height) {
    // The caller's width and height must match the renderer's output: the null rectangle below
    // reads the whole target into a buffer of this size.
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    // Clears the top byte, which is alpha in ARGB8888, so that comparisons look at colour alone.
    for (std::uint32_t& p : pixels) p &= 0x00ffffffu;
    return pixels;
}

std::vector<std::uint32_t> rgbOf(const Image& image) {
    // Reads the image as width * height words with no padding between rows, and copies them so
    // that the mask leaves the image alone.
    std::vector<std::uint32_t> pixels(image.data(),
                                      image.data() + std::size_t(image.width()) * image.height());
    for (std::uint32_t& p : pixels) p &= 0x00ffffffu;
    return pixels;
}

TEST(Renderer2DFrameArea, DrawsOnlyInsideItAndUploadsOnlyWhatChanged) {
    const auto window = test::headlessWindow(160, 90);
    Renderer2D draw(window->renderer());
    draw.clear(colour("#8fd3ff"));
    draw.fillRoundedRect({20.0f, 10.0f, 100.0f, 60.0f}, 12.0f, colour("#ff8a3d"));
    draw.flush();
    // Both sides must agree before the partial update, or the comparison at the end would prove
    // nothing about it.
    ASSERT_EQ(backBuffer(window->renderer(), 160, 90), rgbOf(draw.readPixels()));

    const Image before = draw.readPixels();
    // Lies wholly within the orange shape and away from its corners, so the fill below changes the
    // colour of every pixel in it.
    const SDL_Rect area{40, 20, 30, 25};
    draw.setFrameArea(area);
    draw.fillRect({0.0f, 0.0f, 160.0f, 90.0f}, colour("#2b3a2f"));
    draw.setFrameArea(std::nullopt);
    const Image after = draw.readPixels();
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 160; ++x) {
            const SDL_Point p{x, y};
            const bool inside = SDL_PointInRect(&p, &area);
            const SDL_Color was = before.pixel(x, y);
            const SDL_Color now = after.pixel(x, y);
            const bool same = was.r == now.r && was.g == now.g && was.b == now.b;
            // Checks both directions at once: outside the area nothing may change, and inside it
            // nothing may stay as it was.
            ASSERT_EQ(same, !inside) << x << "," << y;
        }
    }
    // Hands over just the changed rectangle. The full comparison then also needs the rest of the
    // back buffer to have kept the first flush.
    draw.flush({area});
    EXPECT_EQ(backBuffer(window->renderer(), 160, 90), rgbOf(after));
}

TEST(Renderer2DWindowSurface, ComposesInTheWindowsOwnSurface) {
    WindowOptions options;
    options.headless = true;
    options.width = 160;
    options.height = 90;
    options.targetFps = 0;
    options.present = PresentPath::WindowSurface;
    Window window(options);
    ASSERT_EQ(window.presentPath(), PresentPath::WindowSurface);
    // Built from the SDL window, not from an SDL renderer as in the other tests.
    Renderer2D draw(window.sdl());
    EXPECT_TRUE(draw.composesInWindowSurface());
    draw.clear(colour("#8fd3ff"));
    draw.fillRoundedRect({20.0f, 10.0f, 100.0f, 60.0f}, 12.0f, colour("#ff8a3d"));
    SDL_Surface* surface = SDL_GetWindowSurface(window.sdl());
    ASSERT_NE(surface, nullptr);
    // No flush comes before this, so the drawing must already be in the window's own surface.
    EXPECT_EQ(rgbOf(Image::fromSurface(*surface)), rgbOf(draw.readPixels()));
    EXPECT_TRUE(colourNear(draw.readPixels().pixel(70, 40), kOrange));

    EXPECT_FALSE(draw.beginFrame()) << "the same surface, what it holds kept";
    SDL_SetWindowSize(window.sdl(), 200, 100);
    EXPECT_TRUE(draw.beginFrame()) << "a new surface after a resize";
    EXPECT_EQ(draw.frameSize().x, 200);
    draw.clear(colour("#2b3a2f"));
    // Resizing makes SDL's earlier surface pointer invalid, so it is fetched again before it is
    // read.
    surface = SDL_GetWindowSurface(window.sdl());
    EXPECT_EQ(rgbOf(Image::fromSurface(*surface)), rgbOf(draw.readPixels()));
}

}  // namespace
}  // namespace engine
