/*
 * Draws UI trees without a visible window and checks the pixels read back, the label cache and the
 * amount of redrawing. A test builds objects through the helpers, calls draw(), copies the
 * window's pixels into image where it needs them, and samples that copy at canvas points. The
 * fixture's UI renderer lives through the whole test, so it can compare one draw with the one
 * before. The caches are shared by all draws of a test as well.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Renderer2D.hpp"
#include "engine/render/SpriteCache.hpp"
#include "engine/render/TextLabelCache.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UiRenderer.hpp"
#include "harness/RenderTestSupport.hpp"
#include "harness/UiFixture.hpp"

namespace engine::test {
namespace {

// The parsed result is used without a check, so the text must be a colour that fromHex accepts.
Color hex(const char* text) {
    return *Color::fromHex(text);
}
SDL_Color sdl(const char* text) {
    const Color c = hex(text);
    return {c.r8(), c.g8(), c.b8(), 255};
}

// The UI drawn headless into a 1280x720 window (2/3 of a pixel per canvas unit).
class UiDrawing : public UiFixture {
protected:
    // The order of these members matters: the renderer and the viewport are taken from the window,
    // and the label cache is built on the text renderer, so each must be declared after what it
    // uses.
    std::unique_ptr<Window> window = headlessWindow(1280, 720);
    Renderer2D renderer{window->renderer()};
    TextRenderer textRenderer;
    TextLabelCache labels{textRenderer};
    SpriteCache sprites;
    Viewport viewport = window->viewport();

    // The window is cleared to the sky colour on every call, so whatever the UI renderer did not
    // draw anew still has to be put back by it.
    void draw() {
        renderer.clear(hex("#8fd3ff"));
        ui->renderer().draw(world(), renderer, viewport, labels, sprites);
    }
    // Canvas y points up and pixel y points down, hence the flip. The canvas point (960, 988)
    // becomes (960, 92) and then pixel (640, 61). It reads from image, so readPixels() must have
    // filled that since the last draw of interest.
    SDL_Color at(Vec2 canvasPoint) const {
        const Vec2 p = viewport.canvasToPixel({canvasPoint.x, 1080.0f - canvasPoint.y});
        return image.pixel(int(p.x), int(p.y));
    }
    // The object must already have a UiImage, as those made by panel() and button() do. Leaving
    // out the radius sets it back to square corners.
    UiImage& paint(Object& o, const char* colour, float radius = 0.0f) {
        auto& img = *o.getComponent<UiImage>();
        img.color = hex(colour);
        img.cornerRadius = radius;
        return img;
    }
    // The text gets an object of its own under the parent, so it moves and disappears with it. The
    // centre is in canvas coordinates, not relative to the parent, and the alignment must be a
    // name that TextAlignment knows.
    Text& label(Object& parent, const std::string& words, int size, bool bold, Vec2 centre,
                Vec2 box, const char* alignment = "MiddleCenter") {
        Object& o = create(parent.name() + "Label", &parent.transform());
        element(o, centre, box);
        auto& t = o.addComponent<Text>();
        t.text = words;
        t.fontSize = size;
        t.bold = bold;
        t.alignment = *TextAlignment::fromName(alignment);
        return t;
    }
    Object& menuButton(const std::string& name, Object& parent, Vec2 centre, const char* colour) {
        Object& b = button(name, parent, centre, {420, 120});
        paint(b, colour, 24).shadowOffset = {0, -8};
        label(b, name, 44, true, centre, {420, 120});
        return b;
    }
    Image image;
};

TEST_F(UiDrawing, APanelWithControlsInTheirLooks) {
    Object& panelObject = panel("Panel", *canvas, {960, 540}, {1500, 900});
    UiImage& panelImage = paint(panelObject, "#fff8e7", 24);
    panelImage.outlineThickness = 4;
    panelImage.shadowOffset = {0, -10};
    label(panelObject, "Settings", 72, true, {960, 910}, {1400, 100});
    menuButton("Normal", panelObject, {500, 760}, "#ff8a3d");
    menuButton("Pressed", panelObject, {500, 600}, "#ff8a3d");
    Object& disabled = menuButton("Disabled", panelObject, {500, 440}, "#ff8a3d");
    disabled.getComponent<Button>()->interactable = false;
    Object& selected = menuButton("Selected", panelObject, {500, 280}, "#4aa3df");
    selected.getComponent<Button>()->selected = true;
    // The pointer is never released, so the button is still held down when the picture is drawn.
    // The press takes effect in the frames run further down.
    input->pointerDown(1, {500, 600});

    // A music volume slider.
    Object& track = panel("Volume", panelObject, {1220, 760}, {620, 36});
    paint(track, "#e6d8b8", 18);
    Object& fillArea = create("FillArea", &track.transform());
    element(fillArea, {1220, 760}, {0, 0}).setAnchors({0, 0}, {1, 1});
    Object& fill = panel("Fill", fillArea, {1220, 760}, {0, 0});
    paint(fill, "#ff8a3d", 18);
    Object& handleArea = create("HandleArea", &track.transform());
    element(handleArea, {1220, 760}, {0, 0}).setAnchors({0, 0}, {1, 1});
    // Stretched to the track's height, the size delta makes it 64 tall.
    Object& handle = panel("Handle", handleArea, {1220, 760}, {64, 28});
    UiImage& knob = paint(handle, "#ffffff", 32);
    knob.outlineThickness = 4;
    auto& slider = track.addComponent<Slider>();
    slider.fillRect = refTo(fill.getComponent<RectTransform>());
    slider.handleRect = refTo(handle.getComponent<RectTransform>());
    slider.setValue(0.6f);
    label(panelObject, "Music", 36, false, {1220, 830}, {620, 50}, "MiddleLeft");

    // A scrolling list with its bar.
    Object& view = panel("List", panelObject, {1180, 450}, {540, 320});
    paint(view, "#f3e6c8", 16);
    Object& content = create("Content", &view.transform());
    auto& contentRect = element(content, {1180, 450}, {540, 760});
    for (int i = 0; i < 6; ++i) {
        // Rows are 100 high and 120 apart, which leaves gaps of 20. The content is 760 tall in a
        // view of 320, so there are 440 units to scroll.
        const Vec2 centre{1180, 770.0f - 120.0f * float(i)};
        Object& row = panel("Row" + std::to_string(i), content, centre, {500, 100});
        paint(row, i % 2 == 0 ? "#4aa3df" : "#7cc86b", 16);
        label(row, "Hat number " + std::to_string(i + 1), 36, false, centre, {460, 100},
              "MiddleLeft")
            .color = hex("#ffffff");
    }
    Object& barObject = panel("Bar", panelObject, {1490, 450}, {28, 320});
    paint(barObject, "#e6d8b8", 14);
    Object& barHandle = panel("BarHandle", barObject, {1490, 450}, {0, 0});
    paint(barHandle, "#2b3a2f", 14);
    auto& bar = barObject.addComponent<Scrollbar>();
    bar.handleRect = refTo(barHandle.getComponent<RectTransform>());
    auto& scroll = view.addComponent<ScrollRect>();
    scroll.content = refTo(&contentRect);
    scroll.verticalScrollbar = refTo(&bar);
    // The first frame settles the list at its starting place; the second one passes the new
    // position on to the bar before drawing.
    frame();
    scroll.setVerticalNormalizedPosition(0.8f);
    frame();

    label(panelObject,
          "Pick the height of the jump and duck buttons. The dinosaur keeps running while you "
          "choose.",
          36, false, {1220, 175}, {620, 150}, "UpperLeft");

    draw();
    image = renderer.readPixels();
    // The picture is saved for a person to look at; no check depends on the file.
    const auto file = std::filesystem::temp_directory_path() / "vorpello-ui-preview.png";
    image.savePng(file);

    // The panel's own colour, its outline, and the sky around it.
    EXPECT_TRUE(colourNear(at({260, 620}), sdl("#fff8e7")));
    // The panel's top edge is at 990 and its outline is 4 wide, so 988 falls within the outline.
    // The wide tolerance allows for blending at so thin a line.
    EXPECT_TRUE(colourNear(at({960, 988}), sdl("#2b3a2f"), 40));
    EXPECT_TRUE(colourNear(at({100, 1040}), sdl("#8fd3ff")));
    // Pressed: darker and 4 down; disabled: 40 % over the panel.
    const SDL_Color normal = at({320, 800});
    const SDL_Color pressed = at({320, 632});
    const SDL_Color faded = at({320, 480});
    EXPECT_TRUE(colourNear(normal, sdl("#ff8a3d")));
    EXPECT_TRUE(colourNear(pressed, {199, 108, 48, 255}, 3));
    // Mixing 40 % of (255, 138, 61) with 60 % of the panel's (255, 248, 231) gives (255, 204,
    // 163).
    EXPECT_TRUE(colourNear(faded, {255, 204, 163, 255}, 3));
    // The button's top edge is at 660 when up and at 656 when pressed, so 658 shows the panel only
    // if it has moved.
    EXPECT_TRUE(colourNear(at({500, 658}), sdl("#fff8e7"))) << "the pressed button moved down";
    // The selected ring sits just outside the button.
    EXPECT_TRUE(colourNear(at({500, 280 - 60 - 5}), sdl("#ff8a3d"), 40));
    // Slider filled to 60 %.
    EXPECT_TRUE(colourNear(at({1220 - 310 + 20, 760}), sdl("#ff8a3d")));
    // The track runs from 910 to 1530 and the fill ends at 910 + 0.6 * 620 = 1282, so 930 is
    // filled and 1510 is bare track.
    EXPECT_TRUE(colourNear(at({1220 + 310 - 20, 760}), sdl("#e6d8b8")));
    // Rows beyond the viewport are clipped away.
    EXPECT_TRUE(colourNear(at({1180, 630}), sdl("#fff8e7")));
    // At 0.8 the content's top is at 610 + 0.2 * 440 = 698. Row 0 then spans y 588 to 688 and row
    // 3 spans 228 to 328, so without clipping both points would show a row. The view itself covers
    // only 290 to 610.
    EXPECT_TRUE(colourNear(at({1180, 270}), sdl("#fff8e7")));
    std::cout << "UI preview: " << file << "\n";
}

TEST_F(UiDrawing, NothingIsDrawnOnTheLetterboxBars) {
    // As a 1280x900 window would show it: the canvas is 1280x720 with bars of 90 above and below.
    viewport = Viewport(1280, 900);
    paint(panel("Backdrop", *canvas, {960, 540}, {1920, 1080}), "#fff8e7");
    // A floating label that has risen past the top of the canvas.
    paint(panel("Floating", *canvas, {960, 1180}, {600, 200}), "#e53935");
    draw();
    image = renderer.readPixels();
    // It spans y 1080..1280: the bar above keeps the clear colour, the canvas edge the backdrop.
    EXPECT_TRUE(colourNear(image.pixel(640, 45), sdl("#8fd3ff")));
    // The canvas starts at pixel row 90, so row 45 is in the middle of the bar and row 95 is just
    // inside the canvas.
    EXPECT_TRUE(colourNear(image.pixel(640, 95), sdl("#fff8e7")));
}

TEST_F(UiDrawing, ALabelIsRenderedAgainOnlyWhenItsTextColourOrSizeChange) {
    Object& box = panel("Box", *canvas, {960, 540}, {600, 200});
    Text& text = label(box, "Distance: 12", 44, true, {960, 540}, {600, 200});
    draw();
    // Nothing changed since the first draw, so the cached label has to be used again.
    draw();
    EXPECT_EQ(labels.renderCount(), 1u);
    // Moving the parent moves the label on screen, but its rendered text stays the same and may
    // not be made again.
    box.transform().setPosition({700, 300});
    draw();
    EXPECT_EQ(labels.renderCount(), 1u);
    text.text = "Distance: 13";
    draw();
    EXPECT_EQ(labels.renderCount(), 2u);
    text.color = hex("#fdd835");
    draw();
    EXPECT_EQ(labels.renderCount(), 3u);
    text.fontSize = 72;
    draw();
    // The larger size costs one rendering, and the repeated draw must not add another.
    draw();
    EXPECT_EQ(labels.renderCount(), 4u);
}

TEST_F(UiDrawing, OnlyChangedAreasAreDrawnAgainAndTheResultIsTheFullDrawing) {
    paint(panel("Backdrop", *canvas, {960, 540}, {1400, 800}), "#fff8e7", 32).outlineThickness = 6;
    Object& play = menuButton("Play", *canvas, {700, 700}, "#ff8a3d");
    Object& shop = menuButton("Shop", *canvas, {1220, 700}, "#4a9fe0");
    Text& score = label(*canvas, "Distance: 12", 44, true, {960, 400}, {600, 100});
    // A new UiRenderer has no earlier frame to build on, so it has to draw everything. Its picture
    // is the reference for the one kept up to date piece by piece.
    const auto fullDrawing = [&] {
        UiRenderer fresh;
        renderer.clear(hex("#8fd3ff"));
        fresh.draw(world(), renderer, viewport, labels, sprites);
        return renderer.readPixels();
    };
    const auto expectSameAsFull = [&](const char* step) {
        draw();
        // Both drawings go to the same window, so the first result must be copied out before
        // fullDrawing() clears it.
        image = renderer.readPixels();
        const Image full = fullDrawing();
        int different = 0;
        for (int y = 0; y < full.height(); ++y) {
            for (int x = 0; x < full.width(); ++x) {
                const SDL_Color a = image.pixel(x, y);
                const SDL_Color b = full.pixel(x, y);
                if (a.r != b.r || a.g != b.g || a.b != b.b) ++different;
            }
        }
        EXPECT_EQ(different, 0) << step;
    };
    const std::uint64_t canvasPixels = 1280u * 720u;

    expectSameAsFull("first frame");
    draw();
    EXPECT_EQ(ui->renderer().redrawnPixels(), 0u) << "nothing changed";

    score.text = "Distance: 13";
    expectSameAsFull("label text");
    // An extra draw with nothing changed, so that the count read below belongs to the next text
    // change alone.
    draw();
    score.text = "Distance: 14";
    draw();
    EXPECT_GT(ui->renderer().redrawnPixels(), 0u);
    // The label's box is 600x100 canvas units, about 400x67 pixels or 27000 in all, well below a
    // tenth of the window's 921600.
    EXPECT_LT(ui->renderer().redrawnPixels(), canvasPixels / 10) << "only around the label";

    // Both the old and the new place have to be redrawn, or a trace of the button would stay
    // behind.
    play.transform().setPosition({760, 640});
    expectSameAsFull("moved button");
    paint(shop, "#43a047", 24);
    expectSameAsFull("recoloured button");
    // Hiding the button has to bring back the backdrop it covered.
    shop.setActive(false);
    expectSameAsFull("hidden button");
    // The shadow reaches 8 below the panel's rectangle, so the redrawn area has to be larger than
    // the rectangle.
    paint(panel("Toast", *canvas, {960, 200}, {500, 120}), "#e53935", 24).shadowOffset = {0, -8};
    expectSameAsFull("new panel");
    // No object changes here, yet the whole picture shifts by 90 pixels, so nothing from the
    // previous frame is still in the right place.
    viewport = Viewport(1280, 900);
    expectSameAsFull("letterboxed window");
}

TEST_F(UiDrawing, ARemovedLabelIsForgottenByTheCache) {
    Object& box = panel("Box", *canvas, {960, 540}, {600, 200});
    label(box, "Gone soon", 44, false, {960, 540}, {600, 200});
    draw();
    EXPECT_EQ(labels.size(), 1u);
    // Only the box is destroyed; the label is its child and has to go with it. The cache is read
    // after a frame and one more draw.
    world().destroy(box);
    frame();
    draw();
    EXPECT_EQ(labels.size(), 0u);
}

}  // namespace
}  // namespace engine::test
