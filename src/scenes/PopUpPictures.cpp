/*
 * Paints two pop-up pictures as stacks of distance shapes, each later Fill covering the earlier
 * ones. Each call paints a new picture and returns a new texture; nothing is cached here.
 */
#include "scenes/PopUpPictures.h"

#include "scenes/PixelPainter.h"

namespace br {
namespace {

using P = PixelPainter;

// In pixels. The shapes use -1 to 1 coordinates, so another size changes the sharpness but not the
// layout.
constexpr int PictureSize = 128;

}  // namespace

// The parts overlap so that no gap shows: the box reaches up to y 0.25 and the lid begins at 0.16.
// The ribbon runs from -0.86 to 0.46, over both, and so must be painted after them.
std::shared_ptr<Texture> PopUpPictures::Gift() {
    P paint(PictureSize);
    const Color box{0.80f, 0.16f, 0.22f, 1.0f};
    const Color lid{0.90f, 0.22f, 0.28f, 1.0f};
    const Color ribbon{1.0f, 0.84f, 0.2f, 1.0f};
    paint.Fill(
        [](Vector2 p) { return P::Box(p, Vector2(0.0f, -0.3f), Vector2(0.7f, 0.55f), 0.05f); },
        box);
    paint.Fill(
        [](Vector2 p) { return P::Box(p, Vector2(0.0f, 0.3f), Vector2(0.8f, 0.14f), 0.04f); }, lid);
    paint.Fill([](Vector2 p) { return P::Box(p, Vector2(0.0f, -0.2f), Vector2(0.12f, 0.66f)); },
               ribbon);
    // The bow: two loops and a knot.
    paint.Fill(
        [](Vector2 p) {
            // The absolute value turns a disc into a ring around its outline: radius 0.2 with 0.06
            // on each side covers 0.14 to 0.26.
            const float left = std::abs(P::Circle(p, Vector2(-0.24f, 0.62f), 0.2f)) - 0.06f;
            const float right = std::abs(P::Circle(p, Vector2(0.24f, 0.62f), 0.2f)) - 0.06f;
            return P::Union(left, right);
        },
        ribbon);
    paint.Fill([](Vector2 p) { return P::Circle(p, Vector2(0.0f, 0.5f), 0.12f); }, ribbon);
    return paint.Finish();
}

std::shared_ptr<Texture> PopUpPictures::Play() {
    P paint(PictureSize);
    paint.Fill([](Vector2 p) { return P::Circle(p, Vector2(0.0f), 0.95f); },
               Color{1.0f, 1.0f, 1.0f, 0.25f});
    // A triangle pointing right, as the intersection of three half-planes.
    paint.Fill(
        [](Vector2 p) {
            // Each value is negative on the inner side of one edge. The slanted edges meet at x
            // 0.6 on the middle line and reach the left edge at about y 0.52 and -0.52. The
            // factors 0.5 and 0.86 form a vector of nearly unit length, which keeps the values
            // close to true distances and the rims evenly soft.
            const float left = -0.3f - p.x;
            const float upper = 0.5f * p.x + 0.86f * p.y - 0.3f;
            const float lower = 0.5f * p.x - 0.86f * p.y - 0.3f;
            return P::Intersect(left, P::Intersect(upper, lower));
        },
        Color{1.0f, 1.0f, 1.0f, 1.0f});
    return paint.Finish();
}

}  // namespace br
