/*
 * Turns attribute text into integers, finite numbers and integer lists, without exceptions: single
 * values come back as an empty optional on failure, lists as an error text. All forms trim blanks
 * and share ParseWhole, which insists that the entire text is consumed. ParseIntList delivers
 * values through a callback as it goes, so the caller may already hold some when it fails.
 */
#include "ads/ConfigSyntax.h"

#include <charconv>
#include <cmath>

namespace br {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes a leading '-' but not '+'; a '+' is dropped here, and a second sign after
// it stays and fails the parse.
std::string_view WithoutPlus(std::string_view text) {
    if (text.empty() || text.front() != '+') return text;
    text.remove_prefix(1);
    // Without this, "+-5" would lose its plus and parse as -5. The returned "+-" is a text that
    // from_chars rejects.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return "+-";
    return text;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    const std::string_view digits = WithoutPlus(TrimBlanks(text));
    if (digits.empty()) return std::nullopt;
    T value{};
    const char* end = digits.data() + digits.size();
    const std::from_chars_result parsed = std::from_chars(digits.data(), end, value);
    // The error code catches overflow, such as 2147483648 for an integer, and the end check
    // catches leftovers, such as the "x" of "12x".
    if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> ConfigSyntax::ParseInt(std::string_view text) {
    return ParseWhole<std::int32_t>(text);
}

std::optional<float> ConfigSyntax::ParseNumber(std::string_view text) {
    // Blanks must go before the character check, which would reject them.
    const std::string_view trimmed = TrimBlanks(text);
    // Only digits, a point, a sign and an exponent: no "inf", "nan" or hexadecimal forms.
    for (const char c : trimmed) {
        const bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
        if (!allowed) return std::nullopt;
    }
    const std::optional<float> value = ParseWhole<float>(trimmed);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::string ConfigSyntax::ParseIntList(std::string_view text,
                                       const std::function<bool(int index, int value)>& take) {
    int index = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('_', start);
        const std::string_view piece = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Each piece is trimmed by itself, so "3 _ 6" is valid. "3__9" and a trailing underscore
        // produce an empty piece and fail; the former reports item 2 after 3 was delivered.
        const std::optional<std::int32_t> value = ParseInt(piece);
        if (!value) {
            return "\"" + std::string(piece) + "\" (item " + std::to_string(index + 1) +
                   ") is not a whole number";
        }
        if (!take(index, *value)) return "too many items";
        if (end == std::string_view::npos) return {};
        start = end + 1;
        ++index;
    }
}

}  // namespace br
