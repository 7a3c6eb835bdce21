#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace br {

// The value forms of the configuration documents' attributes.
// - integer: one signed 32-bit decimal number; blanks around it and a leading sign are
//   accepted, anything else is an error;
// - integer list: integers joined by '_' ("3_6_9"); a single number is a one-element list and
//   an empty value is an error;
// - number: a finite decimal floating-point number (seconds), blanks and sign as above.
class ConfigSyntax {
public:
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    static std::optional<float> ParseNumber(std::string_view text);
    // Parses the pieces in order and hands each value to `take` (with its position) as soon
    // as it parses, so a list that fails half-way has delivered the values before the bad
    // piece. Stops at the first bad piece, or when `take` returns false. Returns what went
    // wrong, or an empty text when every piece was taken.
    static std::string ParseIntList(std::string_view text,
                                    const std::function<bool(int index, int value)>& take);

    ConfigSyntax() = delete;
};

}  // namespace br
