#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A settings file whose input map cannot be used; the message names the file and the field.
class InputSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
