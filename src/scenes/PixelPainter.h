#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace br {

class Texture;

// Paints small square pictures from shapes given as signed distances, layer over layer, with
// soft edges one pixel wide. Coordinates run from -1 to 1 across the picture, y up.
class PixelPainter {
public:
    // Negative inside the shape, positive outside, in picture units.
    using Shape = std::function<float(Vector2)>;

    explicit PixelPainter(int size);

    // Paints `color` over what is there, wherever `shape` covers.
    void Fill(const Shape& shape, Color color);
    std::shared_ptr<Texture> Finish() const;

    static float Circle(Vector2 p, Vector2 centre, float radius);
    // A rectangle with corners rounded by `radius`.
    static float Box(Vector2 p, Vector2 centre, Vector2 half, float radius = 0.0f);
    // A line from a to b with round ends, `halfWidth` thick on each side.
    static float Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth);
    static float Union(float a, float b) { return std::min(a, b); }
    static float Intersect(float a, float b) { return std::max(a, b); }
    static float Subtract(float a, float b) { return std::max(a, -b); }

private:
    int size_;
    std::vector<Color> pixels_;
};

}  // namespace br
