/*
 * Connects a scene object to the ad service: Start registers it as a listener and initializes the
 * service, the display methods ask for ads, and the callbacks log how an ad ended. The service is
 * looked up anew for each call, and without one the component shows no ads. OnDestroy undoes the
 * registration.
 */
#include "game/rewards/AdManager.hpp"

#include <memory>

#include "engine/core/World.hpp"
#include "engine/services/TestAdService.hpp"

namespace game {

void AdManager::reflect(engine::ClassBuilder<AdManager>& c) {
    c.field("GooglePlay_ID", &AdManager::GooglePlay_ID)
        .field("TestMode", &AdManager::TestMode)
        .field("myPlacementId", &AdManager::myPlacementId)
        .field("customID", &AdManager::customID)
        .operation("DisplayVideoAd", &AdManager::DisplayVideoAd)
        .operation("ShowRewardedVideo", &AdManager::ShowRewardedVideo)
        .operation("DisplayInterstitialAD", &AdManager::DisplayInterstitialAD);
}

engine::AdService* AdManager::service() const {
    return world().system<engine::TestAdService>();
}

void AdManager::Start() {
    if (engine::TestAdService* ads = world().system<engine::TestAdService>()) {
        // An id set on the component wins; the service's configured one only fills a gap.
        if (GooglePlay_ID.empty()) GooglePlay_ID = ads->configuredGameId();
        engine::AdService& ad = *ads;
        // Shares ownership with this component, so the service hears nothing once it is gone.
        ad.addListener(std::shared_ptr<engine::AdListener>(shared_from_this(), this));
        listening_ = true;
        // Comes after addListener, so events raised during initialization can already reach this
        // component.
        ad.initialize(GooglePlay_ID, TestMode);
    }
    _hit = true;
}

void AdManager::OnDestroy() {
    // Removes the listener only if Start had added it.
    if (engine::AdService* ad = service(); ad != nullptr && listening_) ad->removeListener(this);
    listening_ = false;
}

// Asks for the ad directly, without the readiness check of ShowRewardedVideo.
void AdManager::DisplayVideoAd() {
    if (engine::AdService* ad = service()) ad->show(customID);
}

// A missing service and an unready placement end in the same log message.
void AdManager::ShowRewardedVideo() {
    engine::AdService* ad = service();
    if (ad != nullptr && ad->isReady(myPlacementId)) {
        ad->show(myPlacementId);
    } else {
        world().log().debug("Rewarded video is not ready at the moment! Please try again later!");
    }
}

void AdManager::DisplayInterstitialAD() {
    if (engine::AdService* ad = service()) ad->show();
}

void AdManager::onAdReady(const std::string&) {}
void AdManager::onAdError(const std::string&) {}
void AdManager::onAdStart(const std::string&) {}

// Only writes to the log, and a skipped ad leaves no entry.
void AdManager::onAdFinish(const std::string&, engine::ShowResult result) {
    switch (result) {
        case engine::ShowResult::Failed:
            world().log().warning("The ad did not finish due to an error.");
            break;
        case engine::ShowResult::Finished:
            world().log().debug("This is not a rewarded Ad!");
            break;
        case engine::ShowResult::Skipped:
            break;
    }
}

}  // namespace game
