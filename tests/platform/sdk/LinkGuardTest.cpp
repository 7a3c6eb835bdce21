/*
 * Checks the filter that decides which link texts may be opened. Check() returns a verdict that
 * converts to bool and carries either the address to open or the reason for refusal. The tests
 * cover refused texts, accepted ones including the exact length limit, and the escaping used when
 * a link is logged.
 */
#include "platform/sdk/LinkGuard.h"

#include <gtest/gtest.h>

#include <string>

namespace br {
namespace {

// Text from the configuration server that must never reach the link handler.
TEST(LinkGuardTest, RefusesEverythingButWebAddressesAndStoreLinks) {
    // The prefix is 20 bytes long, so this link is 20 bytes over the limit. The string has to
    // outlive the array below, which keeps only its c_str() pointer.
    const std::string tooLong = "https://example.com/" + std::string(LinkGuard::MaxBytes, 'a');
    // Near misses matter as much as foreign schemes here: "%4" is a cut-off escape, 99999 is above
    // the highest port, 65535, and a store id needs a dot, no empty part and no leading digit.
    const char* const hostile[] = {
        "",
        "file:///etc/passwd",
        "FILE:///etc/shadow",
        "javascript:alert(1)",
        "data:text/html,<script>alert(1)</script>",
        "/usr/bin/xterm",
        "relative/path.html",
        "--help",
        "-e",
        "--version https://example.com",
        "ftp://example.com/file",
        "smb://server/share",
        "mailto:someone@example.com",
        "http://",
        "https:///path-without-host",
        "http:example.com",
        "https:/example.com",
        "http://exa mple.com/",
        "https://example.com/\nxdg-open file:///etc",
        "https://example.com/\r",
        "https://ex\tample.com/",
        "https://example.com/\x7f",
        "https://example.com/\xc3\xa9t\xc3\xa9",
        "https://example.com/`id`",
        "https://example.com/\"quoted\"",
        "https://example.com/a|b",
        "https://example.com/%zz",
        "https://example.com/%4",
        "https://example.com:99999/",
        "market://details?id=",
        "market://details?id=com.example.busrace&referrer=x",
        "market://details?id=com.evil;rm -rf ~",
        "market://details?id=nodots",
        "market://details?id=com..double",
        "market://details?id=1com.example",
        "market://search?q=bus",
        tooLong.c_str(),
    };
    for (const char* link : hostile) {
        SCOPED_TRACE(LinkGuard::Printable(link));
        const LinkGuard::Verdict verdict = LinkGuard::Check(link);
        EXPECT_FALSE(verdict);
        // A refusal leaves the address empty, so a caller that forgets to test the verdict has no
        // link to open.
        EXPECT_TRUE(verdict.address.empty());
        EXPECT_FALSE(verdict.refusal.empty());
    }
}

TEST(LinkGuardTest, PassesWebAddressesAsTheyAreAndMapsStoreLinksToTheStorePage) {
    // Taking off the 20 bytes of the prefix makes the link exactly MaxBytes long, the longest that
    // passes. The size check at the end of the test fails if the prefix changes without the 20.
    const std::string longest = "https://example.com/" + std::string(LinkGuard::MaxBytes - 20, 'a');
    struct Case {
        std::string link;
        std::string address;
    };
    const Case cases[] = {
        {"https://example.com/busrace", "https://example.com/busrace"},
        {"http://127.0.0.1:8000/pictures/x.png?size=2#top",
         "http://127.0.0.1:8000/pictures/x.png?size=2#top"},
        {"HTTPS://EXAMPLE.COM", "HTTPS://EXAMPLE.COM"},
        {"https://example.com/a%20b/(c)!*'$,;=@~", "https://example.com/a%20b/(c)!*'$,;=@~"},
        {"https://[::1]:8080/", "https://[::1]:8080/"},
        {"market://details?id=com.example.busrace",
         "https://play.google.com/store/apps/details?id=com.example.busrace"},
        {"market://details?id=com.kavro.Bus_Race2",
         std::string(LinkGuard::StorePagePrefix) + "com.kavro.Bus_Race2"},
        {longest, longest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.substr(0, 80));
        const LinkGuard::Verdict verdict = LinkGuard::Check(c.link);
        EXPECT_TRUE(verdict) << verdict.refusal;
        EXPECT_EQ(verdict.address, c.address);
    }
    EXPECT_EQ(longest.size(), LinkGuard::MaxBytes);
}

TEST(LinkGuardTest, LogLinesShowHostileTextEscapedAndCut) {
    // The line break becomes \x0a and the byte 0xff becomes \xff. The backslash is escaped too, as
    // \x5c, so an escape in the log cannot be mistaken for the same characters typed into a link.
    EXPECT_EQ(LinkGuard::Printable("a\nb\\c\xff"), "a\\x0ab\\x5cc\\xff");
    const std::string printable = LinkGuard::Printable(std::string(5000, 'x'));
    EXPECT_LT(printable.size(), 300u);
    EXPECT_NE(printable.find("5000 bytes"), std::string::npos);
}

}  // namespace
}  // namespace br
