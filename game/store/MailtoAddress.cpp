/*
 * Builds a mailto address and opens it through the Application service. send reads the recipient
 * from the settings, checks it with isPlainAddress and only then lets compose join it with the
 * escaped subject and body. The check has to come first because compose inserts the recipient as
 * it stands.
 */
#include "game/store/MailtoAddress.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/services/Application.hpp"
#include "engine/services/Settings.hpp"

namespace game {
namespace {

constexpr std::string_view kEncoded = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

// Control bytes, DEL and the bytes of a multi-byte UTF-8 character are encoded, along with the
// listed punctuation; the space is dealt with by escape before this test.
bool mustEncode(unsigned char byte) {
    return byte < 32 || byte > 126 ||
           kEncoded.find(static_cast<char>(byte)) != std::string_view::npos;
}

bool addressCharacter(unsigned char ch) {
    return std::isalnum(ch) != 0 || ch == '.' || ch == '_' || ch == '%' || ch == '+' || ch == '-';
}

}  // namespace

std::string MailtoAddress::escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string encoded;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == ' ') {
            encoded += '+';
        } else if (mustEncode(byte)) {
            encoded += '%';
            // The high four bits give the first digit, the low four the second: & is 0x26 and
            // becomes %26, and a CR LF line break becomes %0d%0a.
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0f];
        } else {
            encoded += ch;
        }
    }
    // The encoder writes a space as "+"; a mail handler reads "+" literally, so it becomes %20.
    // A plus sign of the text was already encoded as %2b and is not touched.
    std::string result;
    for (const char ch : encoded) {
        if (ch == '+')
            result += "%20";
        else
            result += ch;
    }
    return result;
}

std::string MailtoAddress::compose(std::string_view recipient, std::string_view subject,
                                   std::string_view body) {
    std::string address = "mailto:";
    address += recipient;
    address += "?subject=";
    address += escape(subject);
    address += "&body=";
    address += escape(body);
    return address;
}

bool MailtoAddress::isPlainAddress(std::string_view recipient) {
    const auto at = recipient.find('@');
    // The @ must exist and be neither first nor last: in "a@" it is at position 1, so at + 1
    // equals the size 2 and the address is refused.
    if (at == std::string_view::npos || at == 0 || at + 1 >= recipient.size()) return false;
    if (recipient.find('@', at + 1) != std::string_view::npos) return false;
    return std::all_of(recipient.begin(), recipient.end(), [](char ch) {
        return ch == '@' || addressCharacter(static_cast<unsigned char>(ch));
    });
}

void MailtoAddress::send(engine::World& world, std::string_view recipientKey,
                         std::string_view subject, std::string_view body) {
    const auto* settings = world.system<engine::Settings>();
    // Missing settings give an empty recipient, which isPlainAddress refuses because it has no @.
    const std::string recipient =
        settings != nullptr ? settings->text("mail", recipientKey) : std::string();
    if (!isPlainAddress(recipient)) {
        world.log().warning("no mail opened: the setting mail." + std::string(recipientKey) +
                            " is not a plain e-mail address");
        return;
    }
    if (auto* application = world.system<engine::Application>()) {
        application->openUrl(compose(recipient, subject, body));
    }
}

}  // namespace game
