/*
 * Plays a make-believe ad on a clock that beginFrame copies from the world's unscaled time, so all
 * the timing tests within a frame agree. initialize starts the ready delay, show fills current_
 * and finish empties it, reached either through skip or when the time runs out. Listeners are held
 * weakly and hear of each change through notify.
 */
#include "engine/services/TestAdService.hpp"

#include <algorithm>

#include "engine/core/World.hpp"

namespace engine {

std::string_view showResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            return "Failed";
        case ShowResult::Skipped:
            return "Skipped";
        case ShowResult::Finished:
            return "Finished";
    }
    return "?";
}

// The lock keeps a listener alive for the length of its call. One removed during the walk may
// still hear this notice, and one added hears only later ones. Expired entries are dropped
// afterwards.
template <class Notice>
void TestAdService::notify(Notice&& notice) {
    // A listener may remove itself (or others) while hearing a notice: walk a copy.
    const auto listeners = listeners_;
    for (const auto& weak : listeners) {
        if (auto listener = weak.lock()) notice(*listener);
    }
    std::erase_if(listeners_, [](const std::weak_ptr<AdListener>& w) { return w.expired(); });
}

void TestAdService::initialize(const std::string& gameId, bool testMode) {
    gameId_ = gameId;
    testMode_ = testMode;
    // A repeated call updates the identifier and mode but neither restarts the ready delay nor
    // announces readiness again.
    if (!initialized_) {
        initialized_ = true;
        initializedAt_ = now_;
        readyAnnounced_ = false;
    }
}

void TestAdService::addListener(std::weak_ptr<AdListener> listener) {
    listeners_.push_back(std::move(listener));
}

void TestAdService::removeListener(const AdListener* listener) {
    std::erase_if(listeners_, [&](const std::weak_ptr<AdListener>& w) {
        auto locked = w.lock();
        return !locked || locked.get() == listener;
    });
}

bool TestAdService::isReady(const std::string& placement) const {
    return initialized_ && !placement.empty() && now_ - initializedAt_ >= kReadyDelay && !showing();
}

void TestAdService::show(const std::string& placement) {
    if (!initialized_) {
        notify([](AdListener& l) { l.onAdError("the ad service is not initialized"); });
        notify([&](AdListener& l) { l.onAdFinish(placement, ShowResult::Failed); });
        return;
    }
    if (showing()) {
        // No onAdFinish goes out for the refused request: the card already up will send its own
        // when it ends.
        notify([](AdListener& l) { l.onAdError("an advertisement is already showing"); });
        return;
    }
    // Set before the notice, so a listener that asks showing() from onAdStart gets true.
    current_ = Showing{placement, now_};
    notify([&](AdListener& l) { l.onAdStart(placement); });
}

// The reference points into current_ while a card is up, so copy the text if it must outlast the
// card.
const std::string& TestAdService::placement() const {
    static const std::string none;
    return current_ ? current_->placement : none;
}

float TestAdService::secondsLeft() const {
    if (!current_) return 0.0f;
    return std::max(0.0f, kDuration - float(now_ - current_->startedAt));
}

bool TestAdService::canSkip() const {
    return current_ && now_ - current_->startedAt >= kSkipAfter;
}

bool TestAdService::skip() {
    if (!canSkip()) return false;
    finish(ShowResult::Skipped);
    return true;
}

bool TestAdService::handlePress(Vec2 p) {
    if (!showing()) return false;
    const bool onSkip = p.x >= kSkipRect[0] && p.x <= kSkipRect[0] + kSkipRect[2] &&
                        p.y >= kSkipRect[1] && p.y <= kSkipRect[1] + kSkipRect[3];
    // skip() itself refuses before kSkipAfter, so an early press at (1600, 100), inside the
    // control, is taken without effect.
    if (onSkip) skip();
    return true;
}

void TestAdService::finish(ShowResult result) {
    // Copied first because reset() destroys the stored name. The card is cleared before the notice
    // so that a listener can start another ad from onAdFinish.
    const std::string placement = current_ ? current_->placement : std::string();
    current_.reset();
    notify([&](AdListener& l) { l.onAdFinish(placement, result); });
}

void TestAdService::beginFrame(World& world) {
    now_ = world.time().unscaledTime;
    if (initialized_ && !readyAnnounced_ && now_ - initializedAt_ >= kReadyDelay) {
        readyAnnounced_ = true;
        notify([](AdListener& l) { l.onAdReady("AdBoardAd"); });
        notify([](AdListener& l) { l.onAdReady("rewardedVideo"); });
    }
    if (current_ && now_ - current_->startedAt >= kDuration) finish(ShowResult::Finished);
}

void TestAdService::sceneUnloading(World&) {
    // The card outlives the scene (a world button may show an ad and stay); listeners do not.
    std::erase_if(listeners_, [](const std::weak_ptr<AdListener>& w) { return w.expired(); });
}

}  // namespace engine
