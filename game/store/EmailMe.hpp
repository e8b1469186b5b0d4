#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// The feedback mail, from a button of its own.
class EmailMe : public engine::Component {
public:
    static constexpr const char* kSubject = "Vorpello Zorvin 2D";
    static constexpr const char* kBody = "My Feedback\r\n...";

    static void reflect(engine::ClassBuilder<EmailMe>& c);

    void SendEmail();
    static std::string MyEscapeURL(const std::string& URL);
};

}  // namespace game
