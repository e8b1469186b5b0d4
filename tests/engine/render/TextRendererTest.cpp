/*
 * Covers text from font lookup to cached labels: TextRenderer finds fonts, renders and wraps lines
 * and places them in a rectangle, and TextLabelCache decides when a label must be rendered again.
 * Sizes are checked as ranges or against each other, because exact glyph widths depend on the
 * fonts installed. The cache tests count renders through renderCount, which rises with each miss.
 */
#include <gtest/gtest.h>

#include "engine/render/TextLabelCache.hpp"
#include "engine/render/TextRenderer.hpp"
#include "harness/CaseNames.hpp"
#include "harness/RenderTestSupport.hpp"

namespace engine {
namespace {

class TextRendererTest : public ::testing::Test {
protected:
    std::unique_ptr<Window> window = test::headlessWindow(64, 36);
    TextRenderer text;
};

TEST_F(TextRendererTest, FindsRegularAndBoldFontsThroughFontconfig) {
    EXPECT_TRUE(std::filesystem::is_regular_file(text.fontFile(false)));
    EXPECT_TRUE(std::filesystem::is_regular_file(text.fontFile(true)));
    EXPECT_NE(text.fontFile(false), text.fontFile(true));
}

TEST_F(TextRendererTest, RendersALineAboutAsTallAsItsPixelSize) {
    TextStyle style;
    style.pixelSize = 44;
    // The 0 is the wrap width and sets no limit; the wrapping test below gets a line wider than
    // 300 this way.
    const Texture line = text.render("Distance: 12", style, 0);
    ASSERT_FALSE(line.empty());
    EXPECT_GE(line.height(), 44);
    EXPECT_LE(line.height(), 60);
    // Twelve characters at 44 pixels should take more than 176 pixels, which rules out a clipped
    // or squeezed line.
    EXPECT_GT(line.width(), 4 * 44);

    style.bold = true;
    EXPECT_GT(text.render("Distance: 12", style, 0).width(), line.width());
}

TEST_F(TextRendererTest, WrapsInsideTheWidth) {
    TextStyle style;
    style.pixelSize = 36;
    const std::string words = "The quick dinosaur jumps over the lazy carrot and keeps running";
    const Texture oneLine = text.render(words, style, 0);
    const Texture wrapped = text.render(words, style, 300);
    EXPECT_GT(oneLine.width(), 300);
    EXPECT_LE(wrapped.width(), 300);
    // At least three lines' height shows real wrapping, not a single line cut off at 300.
    EXPECT_GE(wrapped.height(), 3 * oneLine.height());

    // With wrapping off the width of 300 is ignored and the height is that of one line again.
    style.wrap = false;
    EXPECT_EQ(text.render(words, style, 300).height(), oneLine.height());
}

TEST_F(TextRendererTest, EmptyTextIsAnEmptyTexture) {
    EXPECT_TRUE(text.render("", TextStyle{}, 100).empty());
}

// An alignment pair and the top left corner expected for a 100x40 text.
struct PlaceCase {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    float x, y;
};

class TextPlacement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(TextPlacement, AlignsInsideTheRectangle) {
    const PlaceCase& c = GetParam();
    TextStyle style;
    style.horizontal = c.horizontal;
    style.vertical = c.vertical;
    const SDL_FRect placed = TextRenderer::place(100, 40, {10, 20, 300, 100}, style);
    EXPECT_FLOAT_EQ(placed.x, c.x);
    EXPECT_FLOAT_EQ(placed.y, c.y);
    EXPECT_FLOAT_EQ(placed.w, 100);
    EXPECT_FLOAT_EQ(placed.h, 40);
}

// Free space is 300 - 100 = 200 across and 100 - 40 = 60 down. Centre gives 10 + 100 = 110, middle
// 20 + 30 = 50, right 10 + 200 = 210 and bottom 20 + 60 = 80.
INSTANTIATE_TEST_SUITE_P(
    Alignments, TextPlacement,
    ::testing::Values(PlaceCase{HorizontalAlign::Left, VerticalAlign::Top, 10, 20},
                      PlaceCase{HorizontalAlign::Center, VerticalAlign::Middle, 110, 50},
                      PlaceCase{HorizontalAlign::Right, VerticalAlign::Bottom, 210, 80},
                      PlaceCase{HorizontalAlign::Center, VerticalAlign::Bottom, 110, 80}),
    harness::namedBy([](const PlaceCase& c) {
        // Indexed by the enum values, so the names must follow the enumerators' order.
        constexpr const char* kAcross[] = {"Left", "Center", "Right"};
        constexpr const char* kDown[] = {"Top", "Middle", "Bottom"};
        return harness::caseName(kAcross[int(c.horizontal)], kDown[int(c.vertical)]);
    }));

class TextLabelCacheTest : public TextRendererTest {
protected:
    // Uses text from the base fixture, which is complete before this member is built.
    TextLabelCache labels{text};
    TextStyle style;
    SDL_FRect rect{0, 0, 400, 60};
};

// Each step changes one thing under the same id: the text, the colour, the pixel size and last the
// rectangle's width. Each must cost exactly one more render.
TEST_F(TextLabelCacheTest, RendersAgainOnlyWhenSomethingShownChanges) {
    const auto first = labels.get(1, "Coins: 3", style, rect);
    EXPECT_FALSE(first.texture.empty());
    labels.get(1, "Coins: 3", style, rect);
    EXPECT_EQ(labels.renderCount(), 1u);

    labels.get(1, "Coins: 4", style, rect);
    EXPECT_EQ(labels.renderCount(), 2u);

    TextStyle recoloured = style;
    recoloured.color = *Color::fromHex("#ff8a3d");
    labels.get(1, "Coins: 4", recoloured, rect);
    EXPECT_EQ(labels.renderCount(), 3u);

    TextStyle bigger = recoloured;
    bigger.pixelSize = 72;
    labels.get(1, "Coins: 4", bigger, rect);
    EXPECT_EQ(labels.renderCount(), 4u);

    labels.get(1, "Coins: 4", bigger, SDL_FRect{0, 0, 300, 60});
    EXPECT_EQ(labels.renderCount(), 5u);
}

TEST_F(TextLabelCacheTest, MovingTheRectangleOnlyMovesTheText) {
    style.horizontal = HorizontalAlign::Center;
    const SDL_FRect before = labels.get(7, "Pause", style, rect).dest;
    // The rectangle has the same size and a new origin, so the stored texture is reused and dest
    // alone moves.
    const SDL_FRect after = labels.get(7, "Pause", style, SDL_FRect{50, 30, 400, 60}).dest;
    EXPECT_EQ(labels.renderCount(), 1u);
    EXPECT_FLOAT_EQ(after.x - before.x, 50);
    EXPECT_FLOAT_EQ(after.y - before.y, 30);
}

TEST_F(TextLabelCacheTest, LabelsAreKeptApart) {
    labels.get(1, "Play", style, rect);
    // The same text and style under another id is rendered separately.
    labels.get(2, "Play", style, rect);
    labels.get(1, "Play", style, rect);
    EXPECT_EQ(labels.renderCount(), 2u);

    labels.forget(1);
    labels.get(1, "Play", style, rect);
    EXPECT_EQ(labels.renderCount(), 3u);
    // Forgetting label 1 left label 2 in place, and the next get put 1 back, so two are held.
    EXPECT_EQ(labels.size(), 2u);
}

}  // namespace
}  // namespace engine
