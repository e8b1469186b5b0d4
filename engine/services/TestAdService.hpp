#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/System.hpp"
#include "engine/services/AdService.hpp"

namespace engine {

// The built-in ad service: a full-screen card ("Advertisement", the placement, a countdown and,
// after a short time, a skip control) that blocks input to the game while shown. Its clock is
// real time, since the game may stand at time scale 0 while an ad plays.
class TestAdService : public System, public AdService {
public:
    static constexpr float kReadyDelay = 0.5f;
    static constexpr float kDuration = 5.0f;
    static constexpr float kSkipAfter = 2.0f;
    static constexpr const char* kDefaultPlacement = "video";

    void initialize(const std::string& gameId, bool testMode) override;
    void addListener(std::weak_ptr<AdListener> listener) override;
    void removeListener(const AdListener* listener) override;
    bool isReady(const std::string& placement) const override;
    void show(const std::string& placement) override;
    void show() override { show(kDefaultPlacement); }

    void beginFrame(World& world) override;
    void sceneUnloading(World& world) override;

    bool showing() const { return current_.has_value(); }
    const std::string& placement() const;
    float secondsLeft() const;
    bool canSkip() const;
    // Ends the card as skipped, once the skip control is shown; false before that.
    bool skip();
    bool initialized() const { return initialized_; }
    // The identifier from the game's settings, for components that leave theirs unset.
    void setConfiguredGameId(std::string id) { configuredGameId_ = std::move(id); }
    const std::string& configuredGameId() const { return configuredGameId_; }
    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }

    // The skip control's rectangle on the 1920x1080 canvas (x, y from the bottom left, w, h).
    static constexpr float kSkipRect[4] = {1560.0f, 60.0f, 300.0f, 120.0f};
    // A pointer press on the canvas while the card is shown; true when the card took it (always,
    // while shown: nothing reaches the game below).
    bool handlePress(Vec2 canvasPoint);

private:
    struct Showing {
        std::string placement;
        double startedAt;
    };

    template <class Notice>
    void notify(Notice&& notice);
    void finish(ShowResult result);

    std::vector<std::weak_ptr<AdListener>> listeners_;
    std::optional<Showing> current_;
    std::string gameId_;
    std::string configuredGameId_;
    bool testMode_ = false;
    bool initialized_ = false;
    bool readyAnnounced_ = false;
    double initializedAt_ = 0.0;
    double now_ = 0.0;
};

}  // namespace engine
