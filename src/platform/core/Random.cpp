#include "platform/core/Random.h"

#include <random>

namespace br {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(20261223u);
    return generator;
}

}  // namespace

void Random::InitState(std::uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Scales 32 random bits into the span: exact for every span a game uses.
    const std::uint64_t bits = Generator()() >> 32;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>((bits * span) >> 32));
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

float Random::value() {
    const std::uint64_t bits = Generator()() >> 40;  // 24 bits, exact in a float
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

}  // namespace br
