/*
 * Turns text into an enum-like value by comparing it, without regard to case, with the name that a
 * caller-supplied function gives each candidate.
 */
#pragma once

#include <cctype>
#include <optional>
#include <span>
#include <string_view>

namespace br {

// Looks up the sandbox settings' named values, such as "Skipped", in any letter case.
class AdNames {
public:
    static bool SameIgnoringCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // The cast matters because tolower is undefined for negative values, which a plain
            // char can hold.
            if (std::tolower(static_cast<unsigned char>(a[i])) !=
                std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        }
        return true;
    }

    // The first match wins: "skipped" finds a value named "Skipped", while "skip" fails on length.
    template <typename E, typename NameOf>
    static std::optional<E> Find(std::span<const E> values, std::string_view name, NameOf nameOf) {
        for (const E value : values) {
            if (SameIgnoringCase(nameOf(value), name)) return value;
        }
        return std::nullopt;
    }

    AdNames() = delete;
};

}  // namespace br
