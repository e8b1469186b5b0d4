#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PrefValue.hpp"
#include "engine/prefs/Prefs.hpp"

namespace engine {

// The progress store kept in memory only: what tests use, and the working copy behind the SQLite
// store.
class MemoryPrefs : public Prefs {
public:
    std::int32_t getInt(const std::string& key) const override;
    float getFloat(const std::string& key) const override;
    std::string getString(const std::string& key) const override;
    void setInt(const std::string& key, std::int32_t value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    void flush() override {}
    std::vector<std::pair<std::string, PrefValue>> entries() const override;

    // The stored value, or null when the key was never written.
    const PrefValue* find(const std::string& key) const;
    // Stores the value, replacing any other kind; false when the key already held exactly this.
    bool put(const std::string& key, PrefValue value);

private:
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace engine
