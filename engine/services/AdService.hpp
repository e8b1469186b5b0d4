#pragma once

#include <memory>
#include <string>

namespace engine {

enum class ShowResult { Failed, Skipped, Finished };

std::string_view showResultName(ShowResult result);

// Receives the notices of a video ad service.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void onAdReady(const std::string& placement) = 0;
    virtual void onAdError(const std::string& message) = 0;
    virtual void onAdStart(const std::string& placement) = 0;
    virtual void onAdFinish(const std::string& placement, ShowResult result) = 0;
};

// A video advertisement service. Listeners are held weakly: one that is gone hears nothing.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    virtual void addListener(std::weak_ptr<AdListener> listener) = 0;
    virtual void removeListener(const AdListener* listener) = 0;
    virtual bool isReady(const std::string& placement) const = 0;
    virtual void show(const std::string& placement) = 0;
    // The service's default placement.
    virtual void show() = 0;
};

}  // namespace engine
