#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// A second mail composer, to the other recipient of the settings.
class MailSender : public engine::Component {
public:
    static constexpr const char* kSubject = "My Subject";
    static constexpr const char* kBody = "My Body\r\nFull of non-escaped chars";

    static void reflect(engine::ClassBuilder<MailSender>& c);

    void SendEmail();
    static std::string MyEscapeURL(const std::string& URL);
};

}  // namespace game
