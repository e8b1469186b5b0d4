#pragma once

#include <string>
#include <string_view>

namespace engine {
class World;
}  // namespace engine

namespace game {

// The feedback mail: a mailto address with a fixed subject and body, handed to the system's mail
// handler through the engine's URL service. The recipients are settings (section "mail" of
// content/settings.json), never part of the code.
class MailtoAddress {
public:
    // Settings keys of the two recipients.
    static constexpr std::string_view kFeedbackRecipient = "feedback";
    static constexpr std::string_view kSenderRecipient = "sender";

    // URL-encodes the UTF-8 bytes of `text`, then writes every "+" as "%20".
    static std::string escape(std::string_view text);
    // "mailto:" + recipient + "?subject=" + escaped subject + "&body=" + escaped body.
    static std::string compose(std::string_view recipient, std::string_view subject,
                               std::string_view body);
    // A recipient goes into the address unescaped, so it must be one plain address: a local part
    // and a domain of letters, digits and ". _ % + -" around one "@"; nothing that could add a
    // header, a second recipient or a query.
    static bool isPlainAddress(std::string_view recipient);
    // Composes the mail to the recipient of `recipientKey` and opens it. A missing or malformed
    // recipient opens nothing and says so in the log.
    static void send(engine::World& world, std::string_view recipientKey, std::string_view subject,
                     std::string_view body);
};

}  // namespace game
