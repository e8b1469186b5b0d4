/*
 * Declares a component that is also the ad service's listener, so one object both requests ads and
 * receives their events. The ids and test mode are needed by the time Start runs.
 */
#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/services/AdService.hpp"

namespace game {

// The scene's wrapper of the video ad service. No advertisement of the game grants a reward.
class AdManager : public engine::Component, public engine::AdListener {
public:
    std::string GooglePlay_ID;
    bool TestMode = false;
    // Set at the end of Start, whether or not a service was found.
    bool _hit = false;
    std::string myPlacementId = "rewardedVideo";
    std::string customID = "AdBoardAd";

    void Start() override;
    void OnDestroy() override;

    void DisplayVideoAd();
    void ShowRewardedVideo();
    void DisplayInterstitialAD();

    void onAdReady(const std::string& placement) override;
    void onAdError(const std::string& message) override;
    void onAdStart(const std::string& placement) override;
    void onAdFinish(const std::string& placement, engine::ShowResult result) override;

    static void reflect(engine::ClassBuilder<AdManager>& c);

private:
    // The caller does not own the result and must check it for null.
    engine::AdService* service() const;

    bool listening_ = false;
};

}  // namespace game
