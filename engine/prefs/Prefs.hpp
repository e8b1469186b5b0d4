#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PrefValue.hpp"

namespace engine {

// The progress store: typed values by case-sensitive key. A missing key (or one holding another
// kind) reads as its kind's default: 0, 0.0 or the empty text.
class Prefs {
public:
    virtual ~Prefs() = default;

    virtual std::int32_t getInt(const std::string& key) const = 0;
    virtual float getFloat(const std::string& key) const = 0;
    virtual std::string getString(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, std::int32_t value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;

    // Writes what changed since the last flush to durable storage, if there is any; called by the
    // engine at the end of every frame, on scene load and on quit.
    virtual void flush() = 0;

    // Called by the engine on every scene load, before the new scene is built: a store that could
    // not be read because of something passing (a lock, a full disk) tries again here.
    virtual void retryReading() {}

    // Every stored key with its kind and value, sorted by key (for state dumps).
    virtual std::vector<std::pair<std::string, PrefValue>> entries() const = 0;
};

}  // namespace engine
