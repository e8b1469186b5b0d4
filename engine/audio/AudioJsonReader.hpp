#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/audio/Tone.hpp"

namespace engine {

// Reads the fields of a sound or music file and words every problem as
// "FILE: FIELD: reason", FIELD being a path such as "notes[1].envelope.attack".
class AudioJsonReader {
public:
    struct Limits {
        double min;
        double max;
        bool aboveMin = false;  // min itself is not allowed
    };

    explicit AudioJsonReader(std::string fileName) : fileName_(std::move(fileName)) {}

    // Parses the file; throws AudioError when it cannot be read or is not JSON.
    static nlohmann::json readFile(const std::string& path);

    const std::string& fileName() const { return fileName_; }
    static std::string join(const std::string& field, std::string_view key);
    static std::string index(const std::string& field, std::size_t i);

    [[noreturn]] void fail(const std::string& field, const std::string& reason) const;
    void requireObject(const nlohmann::json& value, const std::string& field) const;
    // Fails on any key of `object` that is not listed.
    void allowOnly(const nlohmann::json& object, const std::string& field,
                   std::initializer_list<std::string_view> keys) const;

    float number(const nlohmann::json& object, const std::string& field, std::string_view key,
                 Limits limits) const;
    float number(const nlohmann::json& object, const std::string& field, std::string_view key,
                 Limits limits, float fallback) const;
    int integer(const nlohmann::json& object, const std::string& field, std::string_view key,
                Limits limits) const;
    Wave wave(const nlohmann::json& object, const std::string& field, std::string_view key) const;
    Envelope envelope(const nlohmann::json& object, const std::string& field, std::string_view key,
                      const Envelope& fallback) const;

private:
    const nlohmann::json& member(const nlohmann::json& object, const std::string& field,
                                 std::string_view key) const;
    float checkedNumber(const nlohmann::json& value, const std::string& path, Limits limits) const;

    std::string fileName_;
};

}  // namespace engine
