/*
 * Converts JSON numbers to C++ types, returning nullopt for a wrong type or a value out of range,
 * so nothing wraps or overflows.
 */
#include "app/JsonNumbers.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace br {

std::optional<std::int64_t> JsonNumbers::Integer(const nlohmann::json& value, std::int64_t lowest,
                                                 std::int64_t highest) {
    // Unsigned values come first because is_number_integer also accepts them, and reading
    // 18446744073709551615 as signed would give -1. A negative upper limit is ruled out before its
    // cast for the same reason.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (highest < 0 || v > static_cast<std::uint64_t>(highest)) return std::nullopt;
        const auto signedValue = static_cast<std::int64_t>(v);
        if (signedValue < lowest) return std::nullopt;
        return signedValue;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < lowest || v > highest) return std::nullopt;
        return v;
    }
    return std::nullopt;
}

std::optional<int> JsonNumbers::Int(const nlohmann::json& value) {
    const std::optional<std::int64_t> v = Integer(value, IntMin, IntMax);
    if (!v) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<float> JsonNumbers::Float(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const double v = value.get<double>();
    // The range is tested as a double, before narrowing: 1e39 is finite here but does not fit a
    // float.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

}  // namespace br
