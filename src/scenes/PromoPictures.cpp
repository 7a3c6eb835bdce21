#include "scenes/PromoPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scenes/PixelPainter.h"

namespace br {
namespace {

using P = PixelPainter;

constexpr int PictureSize = 128;

// Signed distance to a regular five-pointed star of outer radius `radius` whose points reach
// in to `inner` times that radius, one point straight up.
float StarShape(Vector2 p, float radius, float inner) {
    constexpr float Sector = 2.0f * std::numbers::pi_v<float> / 5.0f;
    // Fold the plane into one half of one point's sector, point along +y.
    float angle = std::atan2(p.x, p.y);
    const float length = std::sqrt(p.x * p.x + p.y * p.y);
    angle = std::fmod(angle + 2.0f * std::numbers::pi_v<float>, Sector);
    if (angle > Sector * 0.5f) angle = Sector - angle;
    const Vector2 q(length * std::sin(angle), length * std::cos(angle));
    // The edge from the point (0, radius) to the inner corner at half a sector.
    const Vector2 tip(0.0f, radius);
    const Vector2 corner(radius * inner * std::sin(Sector * 0.5f),
                         radius * inner * std::cos(Sector * 0.5f));
    const Vector2 edge = corner - tip;
    const Vector2 along = q - tip;
    const float t = std::clamp(
        (along.x * edge.x + along.y * edge.y) / (edge.x * edge.x + edge.y * edge.y), 0.0f, 1.0f);
    const Vector2 nearest = tip + edge * t;
    const Vector2 away = q - nearest;
    const float distance = std::sqrt(away.x * away.x + away.y * away.y);
    // Inside when q lies on the centre's side of the edge.
    const float side = edge.x * along.y - edge.y * along.x;
    return side < 0.0f ? -distance : distance;
}

}  // namespace

std::shared_ptr<Texture> PromoPictures::Star() {
    P paint(PictureSize);
    paint.Fill([](Vector2 p) { return StarShape(p - Vector2(0.0f, -0.06f), 0.95f, 0.45f); },
               Color{1.0f, 1.0f, 1.0f, 1.0f});
    return paint.Finish();
}

std::shared_ptr<Texture> PromoPictures::Share() {
    P paint(PictureSize);
    const Vector2 top(0.45f, 0.55f);
    const Vector2 bottom(0.45f, -0.55f);
    const Vector2 left(-0.5f, 0.0f);
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    paint.Fill(
        [&](Vector2 p) {
            return P::Union(P::Segment(p, left, top, 0.08f), P::Segment(p, left, bottom, 0.08f));
        },
        white);
    paint.Fill(
        [&](Vector2 p) {
            return P::Union(P::Circle(p, left, 0.24f),
                            P::Union(P::Circle(p, top, 0.24f), P::Circle(p, bottom, 0.24f)));
        },
        white);
    return paint.Finish();
}

}  // namespace br
