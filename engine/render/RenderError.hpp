#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown by the render module; the message names the file or the SDL call that failed.
class RenderError : public std::runtime_error {
public:
    enum class Kind { NoDisplay, Failure };

    explicit RenderError(const std::string& message, Kind kind = Kind::Failure)
        : std::runtime_error(message), kind_(kind) {}

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

}  // namespace engine
