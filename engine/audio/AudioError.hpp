#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown by the audio module when a clip cannot be made; the message starts with the file name
// and, for content files, names the field ("coin.json: notes[1].wave: unknown wave ...").
class AudioError : public std::runtime_error {
public:
    explicit AudioError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
