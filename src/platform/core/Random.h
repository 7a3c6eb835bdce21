#pragma once

#include <cstdint>

namespace br {

// The one source of random numbers, seeded once, so a failing run repeats exactly.
class Random {
public:
    static void InitState(std::uint64_t seed);
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A number in [min, max].
    static float Range(float min, float max);
    // A number in [0, 1].
    static float value();
};

}  // namespace br
