/*
 * Opens a mail through the same MailtoAddress path as EmailMe, with its own recipient key, subject
 * and body.
 */
#include "game/store/MailSender.hpp"

#include "game/store/MailtoAddress.hpp"

namespace game {

void MailSender::reflect(engine::ClassBuilder<MailSender>& c) {
    c.operation("SendEmail", &MailSender::SendEmail);
}

void MailSender::SendEmail() {
    MailtoAddress::send(world(), MailtoAddress::kSenderRecipient, kSubject, kBody);
}

std::string MailSender::MyEscapeURL(const std::string& URL) {
    return MailtoAddress::escape(URL);
}

}  // namespace game
