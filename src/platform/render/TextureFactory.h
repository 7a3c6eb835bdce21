#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Math.h"

namespace br {

class Texture;

// Pictures made in code: plain shapes, and the painting helpers that bigger pictures are
// drawn with.
class TextureFactory {
public:
    // A single colour.
    static std::shared_ptr<Texture> Solid(Color color, int size = 4);
    // A white ring on a clear ground with soft edges; the hole's radius is `innerFraction` of
    // the outer one. Tinted by the image colour, it makes round count-down and gauge pictures.
    static std::shared_ptr<Texture> Ring(int size = 128, float innerFraction = 0.7f);
    // A white disc on a clear ground with a soft edge.
    static std::shared_ptr<Texture> Disc(int size = 128);

    // A picture whose every pixel is `colorAt(x, y)`, rows from the top.
    static std::shared_ptr<Texture> Paint(int width, int height,
                                          const std::function<Color(int x, int y)>& colorAt);
    // A square picture painted from its centre: `colorAt` gets each pixel centre in pixels
    // from the middle, x right and y up.
    static std::shared_ptr<Texture> PaintRound(int size,
                                               const std::function<Color(Vector2 p)>& colorAt);
    // Cheap repeatable noise in [0, 1), so the same picture comes out on every run.
    static float Noise(int x, int y, std::uint32_t seed);
    // How much of a pixel a soft edge covers at signed distance `d` in pixels (negative
    // inside).
    static float EdgeCoverage(float d);
};

}  // namespace br
