/*
 * Checks the text of mailto links: percent-escaping, composing a whole link from address, subject
 * and body, and deciding whether an address is plain. The three belong together: compose escapes
 * subject and body but puts the address in as given, so the address has a check of its own,
 * isPlainAddress. Tables drive the escaping and address tests, and the two compose tests use the
 * subject and body constants of game classes.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/store/CharactersPopupController.hpp"
#include "game/store/MailSender.hpp"
#include "game/store/MailtoAddress.hpp"
#include "harness/CaseNames.hpp"

namespace {

using game::MailtoAddress;

struct Escape {
    const char* name;
    std::string text;
    std::string escaped;
};

class MailEscaping : public testing::TestWithParam<Escape> {};

TEST_P(MailEscaping, WritesEachAwkwardCharacterAsTheMailHandlerReadsIt) {
    EXPECT_EQ(MailtoAddress::escape(GetParam().text), GetParam().escaped);
}

// Escaping works byte by byte in lower-case hex: '+' is 0x2b and becomes %2b, and the two UTF-8
// bytes of the accented letter become %c3%a9. The unreserved row lists characters that must come
// through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Characters, MailEscaping,
    testing::Values(
        Escape{"space", "a b", "a%20b"}, Escape{"plus", "1+1", "1%2b1"},
        Escape{"ampersand_and_equals", "a&b=c", "a%26b%3dc"},
        Escape{"query_and_fragment", "?#", "%3f%23"}, Escape{"percent", "100%", "100%25"},
        Escape{"slashes", "a/b\\c", "a%2fb%5cc"}, Escape{"quotes", "\"it's\"", "%22it%27s%22"},
        Escape{"punctuation", "@;:<>!$,{}|^[]`", "%40%3b%3a%3c%3e%21%24%2c%7b%7d%7c%5e%5b%5d%60"},
        Escape{"unreserved_stay", "az-AZ_09.~*()", "az-AZ_09.~*()"},
        Escape{"line_break", "a\r\nb", "a%0d%0ab"}, Escape{"tab", "\t", "%09"},
        Escape{"delete", "\x7f", "%7f"},
        Escape{"accent_is_two_utf8_bytes", "caf\xc3\xa9", "caf%c3%a9"}, Escape{"empty", "", ""}),
    harness::byName);

TEST(MailText, TheFeedbackMailHasTheTitleAndItsBody) {
    // The @ of the address stays as it is, although escape would make it %40; the spaces and the
    // line break of subject and body are escaped.
    EXPECT_EQ(
        MailtoAddress::compose("team@vorpello.example", game::CharactersPopupController::kSubject,
                               game::CharactersPopupController::kBody),
        "mailto:team@vorpello.example?subject=Vorpello%20Zorvin%202D"
        "&body=My%20Feedback%0d%0a...");
}

TEST(MailText, TheSecondComposerEscapesItsOwnTexts) {
    EXPECT_EQ(
        MailtoAddress::compose("x@y.example", game::MailSender::kSubject, game::MailSender::kBody),
        "mailto:x@y.example?subject=My%20Subject"
        "&body=My%20Body%0d%0aFull%20of%20non-escaped%20chars");
}

struct Recipient {
    const char* name;
    const char* address;
    bool plain;
};

class MailRecipient : public testing::TestWithParam<Recipient> {};

TEST_P(MailRecipient, OnlyOnePlainAddressMayGoUnescapedIntoTheMail) {
    EXPECT_EQ(MailtoAddress::isPlainAddress(GetParam().address), GetParam().plain);
}

// Several rejected rows hold characters that would change the link's structure: ? and & start
// further fields, and a comma adds a recipient. Others break the shape of an address, which needs
// one @ with something before it.
INSTANTIATE_TEST_SUITE_P(
    Addresses, MailRecipient,
    testing::Values(Recipient{"plain", "feedback@vorpello.example", true},
                    Recipient{"with_plus_and_dots", "a.b+c_d-e@f.example", true},
                    Recipient{"empty", "", false}, Recipient{"no_at", "vorpello.example", false},
                    Recipient{"no_local_part", "@vorpello.example", false},
                    Recipient{"two_ats", "a@b@c.example", false},
                    Recipient{"adds_a_header", "a@b.example?bcc=c@d.example", false},
                    Recipient{"replaces_the_body", "a@b.example&body=x", false},
                    Recipient{"second_recipient", "a@b.example,c@d.example", false},
                    Recipient{"line_break", "a@b.example\r\nBcc: c@d", false},
                    Recipient{"space", "a b@c.example", false}),
    harness::byName);

}  // namespace
