/*
 * Drives the sky from one stored number: each update reads it, paints the camera and switches
 * clouds and stars to match. The colour methods go through choose, which plays a click and stores
 * the number, so the picture changes at the next update. Clouds and stars switched by hand last
 * only until an update with a stored value of 1 to 3 sets them again.
 */
#include "game/presentation/camerabackgroudn.hpp"

#include <algorithm>

#include "engine/core/World.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "game/sound/justclick.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {

constexpr std::size_t kClouds = 4;
constexpr std::size_t kStars = 5;

// Switches at most count objects from the front of the list; a shorter list and empty references
// are tolerated.
void showFirst(const std::vector<engine::Ref<engine::Object>>& objects, std::size_t count,
               bool shown) {
    const std::size_t n = std::min(count, objects.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (engine::Object* o = objects[i].get()) o->setActive(shown);
    }
}

}  // namespace

void camerabackgroudn::Start() {
    cm = engine::refTo(getComponent<engine::Camera>());
    // Hides the stars before the first update, because a stored value outside 1 to 3 would leave
    // them untouched.
    StarsFF();
    Soundz = world().componentWithTag<justclick>("SoundManager");
}

void camerabackgroudn::Update() {
    Bground = keys::Bground.read(world().prefs());
    switch (Bground) {
        case 1:
            paint(color1);
            cloudsON();
            StarsFF();
            break;
        case 2:
            paint(color2);
            cloudsON();
            StarsFF();
            break;
        case 3:
            paint(color3);
            // Walks the whole list, not just the first four, and calls setActive only on clouds
            // that are still active.
            for (const auto& cloud : clouds) {
                if (engine::Object* o = cloud.get(); o != nullptr && o->activeSelf()) {
                    o->setActive(false);
                }
            }
            StarsON();
            break;
        default:
            break;
    }
}

void camerabackgroudn::paint(const engine::Color& colour) {
    if (engine::Camera* camera = cm.get()) camera->backgroundColor = colour;
}

// The click is optional: without a sound object the choice is still stored.
void camerabackgroudn::choose(int sky) {
    if (justclick* click = Soundz.get()) click->openit();
    keys::Bground.write(world().prefs(), sky);
}

void camerabackgroudn::daytimeColor() {
    choose(1);
}
void camerabackgroudn::eveningColor() {
    choose(2);
}
void camerabackgroudn::nightColor() {
    choose(3);
}

void camerabackgroudn::cloudsON() {
    showFirst(clouds, kClouds, true);
}
void camerabackgroudn::StarsON() {
    showFirst(stars, kStars, true);
}
void camerabackgroudn::StarsFF() {
    showFirst(stars, kStars, false);
}

void camerabackgroudn::reflect(engine::ClassBuilder<camerabackgroudn>& c) {
    c.field("color1", &camerabackgroudn::color1)
        .field("color2", &camerabackgroudn::color2)
        .field("color3", &camerabackgroudn::color3)
        .field("clouds", &camerabackgroudn::clouds)
        .field("stars", &camerabackgroudn::stars)
        .operation("daytimeColor", &camerabackgroudn::daytimeColor)
        .operation("eveningColor", &camerabackgroudn::eveningColor)
        .operation("nightColor", &camerabackgroudn::nightColor)
        .operation("cloudsON", &camerabackgroudn::cloudsON)
        .operation("StarsON", &camerabackgroudn::StarsON)
        .operation("StarsFF", &camerabackgroudn::StarsFF);
}

}  // namespace game
