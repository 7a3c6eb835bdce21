/*
 * Paints textures on the CPU by asking a function for the colour of each pixel. Solid, Ring and
 * Disc go through Shared, so they paint only when their arguments are new. Ring and Disc use
 * PaintRound, which moves the origin to the centre and hands over to Paint, and take their soft
 * edges from EdgeCoverage.
 */
#include "platform/render/TextureFactory.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "platform/render/Texture.h"

namespace br {
namespace {

std::uint8_t Channel(float value) {
    // Adding 0.5 before the truncating cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(glm::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

std::shared_ptr<Texture> TextureFactory::Paint(int width, int height,
                                               const std::function<Color(int x, int y)>& colorAt) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color c = colorAt(x, y);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = Channel(c.r);
            p[1] = Channel(c.g);
            p[2] = Channel(c.b);
            p[3] = Channel(c.a);
        }
    }
    return Texture::FromPixels(width, height, rgba);
}

std::shared_ptr<Texture> TextureFactory::PaintRound(
    int size, const std::function<Color(Vector2 p)>& colorAt) {
    const float half = 0.5f * static_cast<float>(size);
    return Paint(size, size, [&](int x, int y) {
        // For size 4, pixel (0, 0) has its centre at (-1.5, 1.5).
        return colorAt(
            Vector2(static_cast<float>(x) + 0.5f - half, half - static_cast<float>(y) - 0.5f));
    });
}

float TextureFactory::Noise(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so negative coordinates and overflow still give a
    // repeatable result.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The largest result is 65535 / 65536, so 1 is never reached.
    return static_cast<float>(h & 0xffffu) / 65536.0f;
}

float TextureFactory::EdgeCoverage(float d) {
    // The ramp is one pixel wide: d = -0.5 gives 1, d = 0 gives 0.5 and d = 0.5 gives 0.
    return glm::clamp(0.5f - d, 0.0f, 1.0f);
}

std::shared_ptr<Texture> TextureFactory::Solid(Color color, int size) {
    return Shared(std::tuple{color.r, color.g, color.b, color.a, size}, [&] {
        // The key already holds the size as passed, so sizes 0 and 1 make separate textures, both
        // 1 x 1.
        size = glm::max(size, 1);
        return Paint(size, size, [color](int, int) { return color; });
    });
}

std::shared_ptr<Texture> TextureFactory::Ring(int size, float innerFraction) {
    return Shared(std::tuple{size, innerFraction}, [&] {
        // One pixel is kept free so that the edge fades out inside the picture: size 128 gives a
        // radius of 63.
        const float outer = 0.5f * static_cast<float>(size) - 1.0f;
        const float inner = outer * glm::clamp(innerFraction, 0.0f, 1.0f);
        return PaintRound(size, [=](Vector2 p) {
            const float r = glm::length(p);
            // The smaller coverage wins, so a pixel shows only where it is inside the outer circle
            // and outside the hole.
            const float alpha = std::min(EdgeCoverage(r - outer), EdgeCoverage(inner - r));
            return Color{1.0f, 1.0f, 1.0f, alpha};
        });
    });
}

std::shared_ptr<Texture> TextureFactory::Disc(int size) {
    return Shared(std::tuple{size}, [&] {
        const float outer = 0.5f * static_cast<float>(size) - 1.0f;
        return PaintRound(size, [=](Vector2 p) {
            return Color{1.0f, 1.0f, 1.0f, EdgeCoverage(glm::length(p) - outer)};
        });
    });
}

}  // namespace br
