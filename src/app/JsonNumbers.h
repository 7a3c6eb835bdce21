#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace br {

// Numbers taken from driver requests, refused when the type they go into cannot hold them:
// a whole number beyond its range would otherwise wrap, and a float beyond a float's range
// would become an infinity.
class JsonNumbers {
public:
    static constexpr std::int64_t IntMin = INT32_MIN;
    static constexpr std::int64_t IntMax = INT32_MAX;

    // The value when it is a whole number from lowest to highest.
    static std::optional<std::int64_t> Integer(const nlohmann::json& value, std::int64_t lowest,
                                               std::int64_t highest);
    // The value when it is a whole number a 32-bit int holds.
    static std::optional<int> Int(const nlohmann::json& value);
    // The value when it is a number that stays finite as a float.
    static std::optional<float> Float(const nlohmann::json& value);

    JsonNumbers() = delete;
};

}  // namespace br
