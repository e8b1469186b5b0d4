/*
 * Checks Viewport's arithmetic between window points, pixels, the 1920x1080 canvas and world
 * units. The canvas is scaled to fit the window and centred, and bars fill what remains, so the
 * mappings to and from it include that offset. World y points up while pixel y points down, which
 * is why the world tests flip signs. Most cases are hand-computed tables, and others convert there
 * and back.
 */
#include <gtest/gtest.h>

#include "engine/render/Viewport.hpp"

namespace engine {
namespace {

constexpr float kTolerance = 0.01f;

void expectNear(Vec2 actual, Vec2 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Point sizes of 0 stand for a window whose points equal its pixels. Mouse positions are in
// points, content is in pixels.
struct PlacementCase {
    const char* name;
    int pixelWidth, pixelHeight, pointWidth, pointHeight;
    SDL_FRect content;
    std::size_t bars;
    Vec2 mousePoint;
    Vec2 mouseCanvas;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class ViewportPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(ViewportPlacement, LetterboxesTheCanvasAndMapsTheMouse) {
    const PlacementCase& c = GetParam();
    const Viewport v(c.pixelWidth, c.pixelHeight, c.pointWidth, c.pointHeight);
    EXPECT_NEAR(v.contentRect().x, c.content.x, kTolerance);
    EXPECT_NEAR(v.contentRect().y, c.content.y, kTolerance);
    EXPECT_NEAR(v.contentRect().w, c.content.w, kTolerance);
    EXPECT_NEAR(v.contentRect().h, c.content.h, kTolerance);
    EXPECT_EQ(v.letterboxBars().size(), c.bars);
    expectNear(v.pointToCanvas(c.mousePoint), c.mouseCanvas);
}

// The scale is the smaller of width / 1920 and height / 1080. For 1080x1080 it is 0.5625, so the
// canvas is 607.5 high with bars of 236.25. In ultrawide_bar the mouse is in the left bar and maps
// to 100 - 320 = -220, not clamped to the canvas. In high_dpi_wider, 110 points are 220 pixels,
// exactly the left bar's width, which gives canvas x 0.
INSTANTIATE_TEST_SUITE_P(
    Windows, ViewportPlacement,
    ::testing::Values(
        PlacementCase{"exact", 1920, 1080, 0, 0, {0, 0, 1920, 1080}, 0, {960, 540}, {960, 540}},
        PlacementCase{"smaller", 1280, 720, 0, 0, {0, 0, 1280, 720}, 0, {1280, 720}, {1920, 1080}},
        PlacementCase{"wider", 2560, 1080, 0, 0, {320, 0, 1920, 1080}, 2, {320, 0}, {0, 0}},
        PlacementCase{
            "ultrawide_bar", 2560, 1080, 0, 0, {320, 0, 1920, 1080}, 2, {100, 540}, {-220, 540}},
        PlacementCase{
            "taller", 1080, 1080, 0, 0, {0, 236.25f, 1080, 607.5f}, 2, {540, 540}, {960, 540}},
        PlacementCase{"portrait", 720, 1280, 0, 0, {0, 437.5f, 720, 405}, 2, {0, 437.5f}, {0, 0}},
        PlacementCase{
            "high_dpi", 2560, 1440, 1280, 720, {0, 0, 2560, 1440}, 0, {640, 360}, {960, 540}},
        PlacementCase{"high_dpi_wider",
                      3000,
                      1440,
                      1500,
                      720,
                      {220, 0, 2560, 1440},
                      2,
                      {110, 720},
                      {0, 1080}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Viewport, BarsCoverExactlyTheWindowOutsideTheCanvas) {
    const Viewport v(1000, 1000);
    const auto bars = v.letterboxBars();
    ASSERT_EQ(bars.size(), 2u);
    const SDL_FRect& content = v.contentRect();
    // The first bar is the upper one and ends where the canvas starts; the second starts where it
    // ends. Here they are 218.75 high around a canvas of 562.5.
    EXPECT_FLOAT_EQ(bars[0].y + bars[0].h, content.y);
    EXPECT_FLOAT_EQ(bars[1].y, content.y + content.h);
    EXPECT_FLOAT_EQ(bars[0].h + content.h + bars[1].h, 1000.0f);
    EXPECT_FLOAT_EQ(bars[0].w, 1000.0f);
}

TEST(Viewport, CanvasAndPixelsRoundTrip) {
    // Neither 16:9 nor a whole-number scale, so both the bars' offset and the fractional factor
    // take part in the round trip.
    const Viewport v(1366, 900);
    for (const Vec2 canvas : {Vec2{0, 0}, Vec2{1920, 1080}, Vec2{48, 1032}, Vec2{777.5f, 3}}) {
        expectNear(v.pixelToCanvas(v.canvasToPixel(canvas)), canvas);
    }
    const SDL_FRect button = v.canvasRectToPixels({700, 480, 520, 120});
    EXPECT_NEAR(button.w, 520 * v.canvasScale(), kTolerance);
    expectNear(v.pixelToCanvas({button.x, button.y}), {700, 480});
}

TEST(Viewport, TouchFractionsMapThroughTheLetterbox) {
    const Viewport v(2560, 1080);
    expectNear(v.normalizedToCanvas({0.5f, 0.5f}), {960, 540});
    // 0.05 * 2560 = 128 pixels, short of the 320 pixel bar, so the touch misses the canvas. A
    // fraction of 0.2 is 512 pixels and lands on it.
    const Vec2 leftBar = v.normalizedToCanvas({0.05f, 0.5f});
    EXPECT_FALSE(Viewport::insideCanvas(leftBar));
    EXPECT_TRUE(Viewport::insideCanvas(v.normalizedToCanvas({0.2f, 0.9f})));
}

struct WorldCase {
    const char* name;
    int pixelWidth, pixelHeight;
    Vec2 camera;
    float size;
    Vec2 world;
    Vec2 pixel;
};

void PrintTo(const WorldCase& c, std::ostream* os) {
    *os << c.name;
}

class ViewportWorld : public ::testing::TestWithParam<WorldCase> {};

TEST_P(ViewportWorld, MapsWorldUnitsToPixelsAndBack) {
    const WorldCase& c = GetParam();
    const Viewport v(c.pixelWidth, c.pixelHeight);
    // The tolerances differ because the first result is in pixels and the second in world units,
    // each worth many pixels.
    expectNear(v.worldToPixel(c.world, c.camera, c.size), c.pixel, 0.05f);
    expectNear(v.pixelToWorld(c.pixel, c.camera, c.size), c.world, 0.001f);
}

// The camera size is half the visible height, so size 5 at 1080 pixels gives 1080 / 10 = 108
// pixels per unit. The ground case is 960 - 5.5 * 108 = 366 and 540 + 3.2 * 108 = 885.6. In
// taller_window the canvas's 607.5 pixels count, not the window's height, which gives 60.75 per
// unit.
INSTANTIATE_TEST_SUITE_P(
    Cameras, ViewportWorld,
    ::testing::Values(
        WorldCase{"centre", 1920, 1080, {0, 0}, 5, {0, 0}, {960, 540}},
        WorldCase{"top_is_plus_size", 1920, 1080, {0, 0}, 5, {0, 5}, {960, 0}},
        WorldCase{"ground", 1920, 1080, {0, 0}, 5, {-5.5f, -3.2f}, {366, 885.6f}},
        WorldCase{"right_edge", 1920, 1080, {0, 0}, 5, {80.0f / 9.0f, 0}, {1920, 540}},
        WorldCase{"moved_camera", 1280, 720, {3, 1}, 5, {3, 1}, {640, 360}},
        WorldCase{"zoomed", 1280, 720, {0, 0}, 2.5f, {1, 1}, {784, 216}},
        WorldCase{"wider_window", 2560, 1080, {0, 0}, 5, {-80.0f / 9.0f, -5}, {320, 1080}},
        WorldCase{"taller_window", 1080, 1080, {0, 0}, 5, {0, 5}, {540, 236.25f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Viewport, CameraOfSizeFiveShowsTenUnitsOfHeight) {
    const Viewport v(1280, 720);
    EXPECT_FLOAT_EQ(v.pixelsPerWorldUnit(5.0f) * 10.0f, 720.0f);
    // The corner is 640 pixels left of the centre and 360 above it; at 72 pixels per unit that is
    // -8.889 and 5.
    const Vec2 topLeft = v.pixelToWorld({0, 0}, {0, 0}, 5.0f);
    EXPECT_NEAR(topLeft.x, -8.889f, 0.001f);
    EXPECT_FLOAT_EQ(topLeft.y, 5.0f);
}

TEST(Viewport, WorldBoxIsPlacedByItsPivot) {
    const Viewport v(1920, 1080);
    // A dinosaur 1.3 x 1.6 standing with its feet (bottom centre) on the ground at y = -3.2.
    const SDL_FRect feet =
        v.worldBoxToPixels({-5.5f, -3.2f}, {1.3f, 1.6f}, {0.5f, 0.0f}, {0, 0}, 5);
    EXPECT_NEAR(feet.y + feet.h, 885.6f, 0.01f);
    EXPECT_NEAR(feet.x + feet.w * 0.5f, 366.0f, 0.01f);
    EXPECT_NEAR(feet.w, 1.3f * 108.0f, 0.01f);
    EXPECT_NEAR(feet.h, 1.6f * 108.0f, 0.01f);
    // Measured from the rectangle's top left with y down, so a world pivot at the bottom, y 0,
    // becomes the full height.
    const SDL_FPoint pivot = Viewport::pivotInRect(feet, {0.5f, 0.0f});
    EXPECT_NEAR(pivot.x, feet.w * 0.5f, 0.01f);
    EXPECT_NEAR(pivot.y, feet.h, 0.01f);

    const SDL_FRect centred = v.worldBoxToPixels({0, 0}, {2, 2}, {0.5f, 0.5f}, {0, 0}, 5);
    // A 2x2 box is 216 pixels wide, so its left edge is 108 left of the centre.
    EXPECT_NEAR(centred.x, 960.0f - 108.0f, 0.01f);
    EXPECT_NEAR(centred.y, 540.0f - 108.0f, 0.01f);
}

TEST(Viewport, EmptyWindowMapsWithoutDividingByZero) {
    const Viewport v(0, 0);
    EXPECT_EQ(v.contentRect().w, 0.0f);
    EXPECT_TRUE(v.letterboxBars().empty());
    // With no pixels the scale is zero, so the ways back give fixed answers: the canvas origin
    // here, and the camera's own position for the world.
    expectNear(v.pixelToCanvas({10, 10}), {0, 0});
    expectNear(v.pixelToWorld({10, 10}, {2, 3}, 5), {2, 3});
}

}  // namespace
}  // namespace engine
