/*
 * Turns shapes into a square texture by way of a buffer of float colours. Fill asks a shape for
 * its signed distance at each pixel's centre, converts that to coverage and blends the colour over
 * the earlier layers, so the order of Fill calls is the drawing order. Finish only reads the
 * buffer, so painting may go on after it. The static functions supply distances and combine them.
 */
#include "scenes/PixelPainter.h"

#include <algorithm>
#include <cstdint>

#include "platform/render/Texture.h"

namespace br {

// A size below 1 becomes 1, so the buffer is never empty. `size_` must stay declared before
// `pixels_`, because the buffer's length is computed from it. All pixels start fully transparent.
PixelPainter::PixelPainter(int size)
    : size_(std::max(1, size)),
      pixels_(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_),
              Color{0.0f, 0.0f, 0.0f, 0.0f}) {}

void PixelPainter::Fill(const Shape& shape, Color color) {
    const float pixel = 2.0f / static_cast<float>(size_);
    for (int row = 0; row < size_; ++row) {
        for (int x = 0; x < size_; ++x) {
            // Samples the pixel's centre and flips y, since row 0 is the top. At size 4 a pixel is
            // 0.5 units wide, so the first one samples (-0.75, 0.75).
            const Vector2 p((static_cast<float>(x) + 0.5f) * pixel - 1.0f,
                            1.0f - (static_cast<float>(row) + 0.5f) * pixel);
            // The distance is measured in pixels: an edge through the centre gives 0.5, half a
            // pixel inside gives 1 and half a pixel outside gives 0. A shape whose values are not
            // true distances near its edge gets a softer or harder rim.
            const float coverage = std::clamp(0.5f - shape(p) / pixel, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            Color& under = pixels_[static_cast<std::size_t>(row) * size_ + x];
            const float a = color.a * coverage;
            // Colours are stored without their alpha multiplied in, so the mix is divided by the
            // resulting alpha. Opaque red at half coverage on an empty pixel thus stays full red
            // with alpha 0.5, and no dark fringe appears.
            const float outA = a + under.a * (1.0f - a);
            if (outA <= 0.0f) continue;
            const auto mix = [&](float top, float bottom) {
                return (top * a + bottom * under.a * (1.0f - a)) / outA;
            };
            under =
                Color{mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outA};
        }
    }
}

std::shared_ptr<Texture> PixelPainter::Finish() const {
    std::vector<std::uint8_t> rgba(pixels_.size() * 4);
    // Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 becomes 128.
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        rgba[i * 4 + 0] = byte(pixels_[i].r);
        rgba[i * 4 + 1] = byte(pixels_[i].g);
        rgba[i * 4 + 2] = byte(pixels_[i].b);
        rgba[i * 4 + 3] = byte(pixels_[i].a);
    }
    return Texture::FromPixels(size_, size_, rgba);
}

float PixelPainter::Circle(Vector2 p, Vector2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

// `half` includes the rounding: the box is shrunk by `radius` and the distance reduced by it
// again. With half 0.7 and radius 0.05, the point 0.7 to the right gives 0.05 - 0.05 = 0, exactly
// on the edge.
float PixelPainter::Box(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    const Vector2 d = glm::abs(p - centre) - half + Vector2(radius);
    return glm::length(glm::max(d, Vector2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f) - radius;
}

float PixelPainter::Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
    const Vector2 ab = b - a;
    // Clamping to the ends of the line makes them round. The tiny floor avoids dividing by zero
    // when a equals b, which then gives a circle.
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-9f), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) - halfWidth;
}

}  // namespace br
