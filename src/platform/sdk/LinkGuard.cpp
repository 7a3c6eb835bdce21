/*
 * Decides whether a link may be opened and which address to open for it. Check first tests the raw
 * text, then takes one of two paths: a store link is rewritten to a store page once its package
 * identifier holds up, and any other link must be an http or https address that passes the
 * character tests and then the libcurl parser. The first failed test ends the check with a reason
 * and no address; success gives an address and no reason. Printable turns a link into bounded,
 * plain ASCII text.
 */
#include "platform/sdk/LinkGuard.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include <fmt/format.h>

namespace br {
namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The characters an address may hold unencoded: unreserved, general and sub-delimiters.
bool IsAddressCharacter(char c) {
    // The percent sign is missing on purpose: AddressCharacterProblem handles it before asking
    // here, since it counts only with two hex digits behind it.
    static constexpr std::string_view Others = "-._~:/?#[]@!$&'()*+,;=";
    return IsAsciiLetter(c) || IsDigit(c) || Others.find(c) != std::string_view::npos;
}

// A control byte or a byte outside ASCII: never part of an address.
std::string ControlProblem(std::string_view link) {
    for (const char c : link) {
        // Where char is signed, byte 0xC3 would be -61 and be reported as a control character.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return "it holds a control character";
        if (byte >= 0x80) return "it holds a byte outside ASCII";
    }
    return {};
}

// A character an address may not hold unencoded, or a broken percent-encoding.
std::string AddressCharacterProblem(std::string_view link) {
    for (std::size_t i = 0; i < link.size(); ++i) {
        if (link[i] == '%') {
            // The bound comes first so that neither digit is read past the end: in a link ending
            // in "%4", i + 2 equals the size.
            if (i + 2 >= link.size() || !IsHexDigit(link[i + 1]) || !IsHexDigit(link[i + 2]))
                return "a '%' is not followed by two hex digits";
            i += 2;
        } else if (!IsAddressCharacter(link[i])) {
            return fmt::format("it holds the character '{}'", link[i]);
        }
    }
    return {};
}

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
// Text handed out by libcurl must go back through curl_free, not delete.
struct CurlTextDeleter {
    void operator()(char* text) const { curl_free(text); }
};
using CurlText = std::unique_ptr<char, CurlTextDeleter>;

// Returns one part of the parsed address, owned by the caller, or null when the address lacks that
// part.
CurlText Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return CurlText();
    return CurlText(text);
}

// Parses an http or https address; the reason it is not one, or empty.
std::string WebAddressProblem(const std::string& link) {
    const std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url) return "the address parser is out of memory";
    // No guessing of a missing scheme: a bare path or host is not an address.
    if (const CURLUcode code = curl_url_set(url.get(), CURLUPART_URL, link.c_str(), 0);
        code != CURLUE_OK) {
        return fmt::format("it is not a well-formed address ({})", curl_url_strerror(code));
    }
    const CurlText scheme = Part(url.get(), CURLUPART_SCHEME);
    const std::string_view name = scheme ? std::string_view(scheme.get()) : std::string_view();
    // Tested again on what the parser found, so that its reading of the scheme must also be an
    // allowed one, not just that of SchemeOf.
    if (name != "http" && name != "https")
        return fmt::format("the scheme \"{}\" is not allowed", name);
    const CurlText host = Part(url.get(), CURLUPART_HOST);
    if (!host || host.get()[0] == '\0') return "it names no host";
    return {};
}

// "scheme:" at the front of the link, lowercased; empty when there is none.
std::string SchemeOf(std::string_view link) {
    const std::size_t colon = link.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsAsciiLetter(link[0])) return {};
    std::string scheme(link.substr(0, colon));
    for (char& c : scheme) {
        // Such a character shows that the colon belongs to later text, as in "a/b:c", so the link
        // has no scheme.
        if (!IsAsciiLetter(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return {};
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return scheme;
}

LinkGuard::Verdict Refuse(std::string reason) {
    return LinkGuard::Verdict{{}, std::move(reason)};
}

}  // namespace

// Needs two or more parts between dots, each a letter followed by letters, digits or underscores.
// "com.game2" passes with two parts and "com" fails with one. In "com." start reaches the size, 4,
// and the loop still runs to find the empty last part; empty text fails likewise.
bool LinkGuard::IsPackageIdentifier(std::string_view text) {
    int parts = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, dot - start);
        if (part.empty() || !IsAsciiLetter(part.front())) return false;
        for (const char c : part) {
            if (!IsAsciiLetter(c) && !IsDigit(c) && c != '_') return false;
        }
        ++parts;
        start = dot + 1;
    }
    return parts >= 2;
}

LinkGuard::Verdict LinkGuard::Check(std::string_view link) {
    if (link.empty()) return Refuse("the link is empty");
    if (link.size() > MaxBytes)
        return Refuse(fmt::format("it is longer than {} bytes ({})", MaxBytes, link.size()));
    // An opener would read text like this as one of its options.
    if (link.front() == '-') return Refuse("it begins with '-'");
    // Done before the paths part, so both work on plain ASCII. It also rules out a zero byte, at
    // which the parser's c_str() would otherwise end and leave the rest unchecked.
    if (const std::string problem = ControlProblem(link); !problem.empty()) return Refuse(problem);

    if (link.starts_with(StorePrefix)) {
        const std::string_view package = link.substr(StorePrefix.size());
        if (!IsPackageIdentifier(package))
            return Refuse("the store link does not end in a package identifier");
        // The identifier now holds only letters, digits, dots and underscores, so it can be
        // appended without encoding.
        return Verdict{std::string(StorePagePrefix) + std::string(package), {}};
    }
    const std::string scheme = SchemeOf(link);
    if (scheme.empty()) return Refuse("it has no scheme");
    if (scheme != "http" && scheme != "https")
        return Refuse(fmt::format("the scheme \"{}\" is not allowed", scheme));
    if (const std::string problem = AddressCharacterProblem(link); !problem.empty())
        return Refuse(problem);
    // "scheme://" and then the host at once; the address parser would guess at the rest.
    const std::string_view rest = link.substr(scheme.size() + 1);
    // The size test guards rest[2]: after starts_with there are two characters at least, and with
    // exactly two there is no host to look at.
    if (!rest.starts_with("//") || rest.size() == 2 ||
        std::string_view("/?#").find(rest[2]) != std::string_view::npos)
        return Refuse("it names no host");
    const std::string text(link);
    if (const std::string problem = WebAddressProblem(text); !problem.empty())
        return Refuse(problem);
    // The verdict carries the link byte for byte as it was given, not a form rebuilt by the
    // parser.
    return Verdict{text, {}};
}

std::string LinkGuard::Printable(std::string_view link) {
    // Counts bytes of the link, not of the output: each may grow to four characters, so the text
    // can reach 800 before the size note.
    constexpr std::size_t Shown = 200;
    std::string out;
    for (const char c : link.substr(0, Shown)) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, so a real newline, shown as \x0a, cannot be confused with
        // a link that spells out those four characters, whose backslash becomes \x5c.
        if (byte < 0x20 || byte >= 0x7f || c == '\\') {
            out += fmt::format("\\x{:02x}", byte);
        } else {
            out += c;
        }
    }
    if (link.size() > Shown) out += fmt::format("... ({} bytes)", link.size());
    return out;
}

}  // namespace br
