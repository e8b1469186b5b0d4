/*
 * Changes the shadow's horizontal scale by a fixed step per update, following the sign of the
 * player's vlc, and holds it between zero and the width saved at start.
 */
#include "game/presentation/dropshadowshrink.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "game/run/DinoControl.hpp"

namespace game {

void dropshadowshrink::Start() {
    startWidth_ = transform().localScale().x;
}

void dropshadowshrink::Update() {
    // No step is taken while time stands still, as in a pause.
    if (time().time <= 0.0 || time().timeScale <= 0.0f) return;
    const DinoControl* dino = Bill.get();
    if (dino == nullptr) return;

    // The default 0.4 gives 0.04 per update.
    const float step = scaleSpeed * 0.1f;
    const float width = transform().localScale().x;
    if (dino->vlc < 0.0f) {
        setWidth(width + step);
    } else if (dino->vlc > 0.0f) {
        setWidth(width - step);
    } else if (width != startWidth_) {
        setWidth(startWidth_);
    }
}

void dropshadowshrink::setWidth(float width) {
    // Ordering the bounds keeps std::clamp valid for a negative start width: -2 gives the range -2
    // to 0.
    const float low = std::min(0.0f, startWidth_);
    const float high = std::max(0.0f, startWidth_);
    transform().setLocalScale({std::clamp(width, low, high), transform().localScale().y});
}

void dropshadowshrink::reflect(engine::ClassBuilder<dropshadowshrink>& c) {
    c.field("scaleSpeed", &dropshadowshrink::scaleSpeed).field("Bill", &dropshadowshrink::Bill);
}

}  // namespace game
