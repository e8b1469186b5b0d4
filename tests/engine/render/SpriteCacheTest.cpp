/*
 * Checks when a SpriteCache rasterises a drawing and when it reuses one. The tests request
 * textures and then look at rasterCount, which keeps growing over the cache's life, and size,
 * which is what is held now. A rise in the first means a miss. The parameterised part covers how a
 * sprite's world size becomes the pixel size that a texture is asked for.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderError.hpp"
#include "engine/render/SpriteCache.hpp"
#include "harness/CaseNames.hpp"
#include "harness/RenderTestSupport.hpp"

namespace engine {
namespace {

constexpr const char* kCoin = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
  <circle cx="5" cy="5" r="5" fill="#ffc83d"/></svg>)";

class SpriteCacheTest : public ::testing::Test {
protected:
    test::ScratchDir dir;
    std::unique_ptr<Window> window = test::headlessWindow(64, 36);
    SpriteCache cache;
    // Writes the file through dir, so dir must be declared above it.
    Sprite coin{.name = "coin", .file = dir.write("coin.svg", kCoin), .recolor = {}};
};

TEST_F(SpriteCacheTest, RasterisesEachDrawingOncePerPixelSize) {
    const Texture& first = cache.texture(coin, 40, 40);
    EXPECT_EQ(first.width(), 40);
    EXPECT_EQ(first.height(), 40);
    const std::uint32_t* firstPixels = first.data();
    // The same pixel address shows that the stored texture came back, not an equal copy drawn
    // again.
    EXPECT_EQ(cache.texture(coin, 40, 40).data(), firstPixels);
    EXPECT_EQ(cache.rasterCount(), 1u);

    EXPECT_EQ(cache.texture(coin, 80, 80).width(), 80);
    EXPECT_EQ(cache.rasterCount(), 2u);
}

TEST_F(SpriteCacheTest, RecolouredVariantsAreSeparateEntriesWhateverTheCase) {
    cache.texture(coin, 40, 40);
    Sprite red = coin;
    red.recolor = {{"#ffc83d", "#e53935"}};
    cache.texture(red, 40, 40);
    EXPECT_EQ(cache.rasterCount(), 2u);

    Sprite sameRed = coin;
    // The same recolouring in capitals has to find the entry made for red, so the count stays at
    // 2.
    sameRed.recolor = {{"#FFC83D", "#E53935"}};
    cache.texture(sameRed, 40, 40);
    EXPECT_EQ(cache.rasterCount(), 2u);
}

TEST_F(SpriteCacheTest, ClearsWhenTheWindowsPixelSizeChanges) {
    // The first viewport counts as a change even though nothing is cached yet.
    EXPECT_TRUE(cache.resetIfResized(Viewport(1280, 720)));
    cache.texture(coin, 40, 40);
    EXPECT_FALSE(cache.resetIfResized(Viewport(1280, 720)));
    EXPECT_EQ(cache.size(), 1u);

    // The last two arguments keep the window at 1280x720 points; the doubled pixel count alone
    // must empty the cache.
    EXPECT_TRUE(cache.resetIfResized(Viewport(2560, 1440, 1280, 720)));
    EXPECT_EQ(cache.size(), 0u);
    cache.texture(coin, 80, 80);
    // The reset empties the entries but not the counter, which goes on from 1 to 2.
    EXPECT_EQ(cache.rasterCount(), 2u);
}

TEST_F(SpriteCacheTest, EvictsTheLeastRecentlyUsedWhenFull) {
    SpriteCache small(2);
    small.texture(coin, 10, 10);
    small.texture(coin, 20, 20);
    // A hit counts as use, which leaves 20x20 as the oldest of the two entries.
    small.texture(coin, 10, 10);
    small.texture(coin, 30, 30);  // evicts 20x20
    EXPECT_EQ(small.size(), 2u);
    small.texture(coin, 10, 10);
    // Still 3, since 10x10 survived. Asking for 20x20 next draws it again and makes 4.
    EXPECT_EQ(small.rasterCount(), 3u);
    small.texture(coin, 20, 20);
    EXPECT_EQ(small.rasterCount(), 4u);
}

TEST_F(SpriteCacheTest, MissingDrawingFailsEveryTimeWithoutReadingAgain) {
    const Sprite missing{.name = "missing", .file = dir.path() / "missing.svg", .recolor = {}};
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            cache.texture(missing, 10, 10);
            FAIL() << "expected an error";
        } catch (const RenderError& e) {
            EXPECT_NE(std::string(e.what()).find("missing.svg"), std::string::npos) << e.what();
        }
    }
    // The failed attempt is counted once, so the second error came from a remembered failure.
    EXPECT_EQ(cache.rasterCount(), 1u);
}

struct PixelSizeCase {
    Vec2 size;
    Vec2 scale;
    float pixelsPerUnit;
    SDL_Point expected;
};

class SpritePixelSize : public ::testing::TestWithParam<PixelSizeCase> {};

TEST_P(SpritePixelSize, RoundsTheDrawnSizeToWholePixels) {
    const PixelSizeCase& c = GetParam();
    const Sprite sprite{.name = "x", .file = "x.svg", .size = c.size, .recolor = {}};
    const SDL_Point p = SpriteCache::pixelSize(sprite, c.scale, c.pixelsPerUnit);
    EXPECT_EQ(p.x, c.expected.x);
    EXPECT_EQ(p.y, c.expected.y);
}

// Sizes are size * scale * pixels per unit, rounded: 1.3 * 108 = 140.4 gives 140 and 1.6 * 108 =
// 172.8 gives 173. A mirroring scale of -1 loses its sign, and 0.001 * 72 = 0.072 is raised to 1,
// so a side is not rounded down to nothing.
INSTANTIATE_TEST_SUITE_P(Cases, SpritePixelSize,
                         ::testing::Values(PixelSizeCase{{1.3f, 1.6f}, {1, 1}, 108, {140, 173}},
                                           PixelSizeCase{{1.3f, 1.6f}, {1, 1}, 72, {94, 115}},
                                           PixelSizeCase{{1, 1}, {-1, 2}, 72, {72, 144}},
                                           PixelSizeCase{{0.001f, 1}, {1, 1}, 72, {1, 72}}),
                         harness::namedBy([](const PixelSizeCase& c) {
                             return harness::caseName("size", c.size.x, c.size.y, "scale",
                                                      c.scale.x, c.scale.y, "at", c.pixelsPerUnit);
                         }));

}  // namespace
}  // namespace engine
