/*
 * Opens the feedback mail through MailtoAddress, which looks up the recipient by settings key and
 * escapes the subject and body.
 */
#include "game/store/EmailMe.hpp"

#include "game/store/MailtoAddress.hpp"

namespace game {

void EmailMe::reflect(engine::ClassBuilder<EmailMe>& c) {
    c.operation("SendEmail", &EmailMe::SendEmail);
}

void EmailMe::SendEmail() {
    MailtoAddress::send(world(), MailtoAddress::kFeedbackRecipient, kSubject, kBody);
}

std::string EmailMe::MyEscapeURL(const std::string& URL) {
    return MailtoAddress::escape(URL);
}

}  // namespace game
