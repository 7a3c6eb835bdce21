/*
 * Paints the menu's portraits and icons at run time from simple shapes. Each shape is a function
 * giving a signed distance, negative inside, in a frame that runs from about -1 to 1 with y
 * pointing up. Fill lays a colour over what was painted before, so the order of the calls is the
 * order of the layers from back to front, and Finish yields the texture. The portrait lists are
 * painted once, on first use, and shared afterwards, whereas each call for an icon paints a new
 * texture.
 */
#include "scenes/MenuPictures.h"

#include <array>
#include <cmath>

#include "platform/render/Texture.h"
#include "scenes/PixelPainter.h"

namespace br {
namespace {

using P = PixelPainter;

// Shapes are given in frame units and not in pixels, so changing a size keeps the layout of the
// picture.
constexpr int PortraitSize = 128;
constexpr int IconSize = 96;
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color Ink{0.10f, 0.09f, 0.12f, 1.0f};

// Each style has its own case in Portrait. Long is the only one that also paints a layer behind
// the head.
enum class Hair { Short, Long, Bald, Cap, Spiky, Bun };

// The tables below fill this by position, so the order of the fields must not change without them.
// The hair colour also paints the beard and, for Cap, the cap itself.
struct Face {
    Color background;
    Color skin;
    Color hair;
    Color shirt;
    Hair style;
    bool glasses;
    bool beard;
};

// The amount is the share of brightness kept, not the share removed: 0.88 turns a red of 0.50 into
// 0.44. Alpha stays as it is.
Color Darker(Color c, float amount) {
    return Color{c.r * amount, c.g * amount, c.b * amount, c.a};
}

// Works from back to front: background, shoulders, neck, long hair, ears, head, beard, hair on
// top, eyes, glasses and mouth. Moving a step changes what covers what.
std::shared_ptr<Texture> Portrait(const Face& face) {
    P paint(PortraitSize);
    const auto inFrame = [](Vector2 p) { return P::Circle(p, Vector2(0.0f), 0.97f); };
    paint.Fill(inFrame, face.background);
    // Shoulders, cut by the round frame.
    paint.Fill(
        [&](Vector2 p) {
            // The box reaches down to -1.5, well outside the picture, so it is intersected with
            // the frame to follow the round edge. Its top lies at -0.5.
            return P::Intersect(P::Box(p, Vector2(0.0f, -1.0f), Vector2(0.72f, 0.5f), 0.45f),
                                inFrame(p));
        },
        face.shirt);
    // The neck spans -0.62 to -0.22, overlapping the shoulders and the chin at -0.35 so that no
    // gap shows. The darker tone sets it off from the face.
    paint.Fill([](Vector2 p) { return P::Box(p, Vector2(0.0f, -0.42f), Vector2(0.13f, 0.2f)); },
               Darker(face.skin, 0.88f));
    // Painted before the head so that it falls behind it. It is 0.47 wide to each side against the
    // head's 0.41, which leaves a narrow strip visible beside the cheeks.
    if (face.style == Hair::Long) {
        paint.Fill(
            [](Vector2 p) { return P::Box(p, Vector2(0.0f, -0.08f), Vector2(0.47f, 0.5f), 0.3f); },
            face.hair);
    }
    const Vector2 head(0.0f, 0.06f);
    // The ears are centred on the edge of the head and painted before it, so only their outer part
    // remains visible.
    for (float side : {-1.0f, 1.0f}) {
        paint.Fill([=](Vector2 p) { return P::Circle(p, Vector2(side * 0.41f, 0.03f), 0.08f); },
                   face.skin);
    }
    paint.Fill([=](Vector2 p) { return P::Circle(p, head, 0.41f); }, face.skin);
    if (face.beard) {
        paint.Fill(
            [=](Vector2 p) {
                // A disc slightly larger than the head, minus a higher disc whose lower edge is at
                // -0.16. What remains is a crescent along the jaw, from -0.36 up to -0.16 in the
                // middle.
                return P::Subtract(P::Circle(p, head, 0.42f),
                                   P::Circle(p, Vector2(0.0f, 0.3f), 0.46f));
            },
            face.hair);
    }
    // The hair on top of the head.
    const auto crown = [=](Vector2 p, float from) {
        // Keeps the part of a disc above the height `from`. With `from` at 0.17, a point at y 0.3
        // gives -0.13 and is inside, while one at 0.1 gives 0.07 and is cut off. The disc reaches
        // 0.53, just over the top of the head at 0.47.
        return P::Intersect(P::Circle(p, head + Vector2(0.0f, 0.03f), 0.44f), from - p.y);
    };
    switch (face.style) {
        case Hair::Short:
        case Hair::Long:
            paint.Fill([=](Vector2 p) { return crown(p, 0.17f); }, face.hair);
            break;
        case Hair::Bun:
            paint.Fill([=](Vector2 p) { return crown(p, 0.17f); }, face.hair);
            // The bun spans 0.41 to 0.75, so it overlaps the hair below and looks attached.
            paint.Fill([=](Vector2 p) { return P::Circle(p, Vector2(0.0f, 0.58f), 0.17f); },
                       face.hair);
            break;
        case Hair::Spiky:
            paint.Fill(
                [=](Vector2 p) {
                    // The spikes are joined with the crown into one shape and filled once. Each
                    // leans outward because its tip is further from the middle than its root: for
                    // x of 0.28 the root is at 0.252 and the tip at 0.364.
                    float d = crown(p, 0.2f);
                    for (float x : {-0.28f, -0.1f, 0.1f, 0.28f}) {
                        d = P::Union(d, P::Segment(p, Vector2(x * 0.9f, 0.36f),
                                                   Vector2(x * 1.3f, 0.62f), 0.07f));
                    }
                    return d;
                },
                face.hair);
            break;
        case Hair::Cap:
            paint.Fill([=](Vector2 p) { return crown(p, 0.19f); }, face.hair);
            paint.Fill(
                [](Vector2 p) {
                    // The peak is shifted to the right so the cap looks turned, and it overlaps
                    // the cap's lower edge at 0.19. Its darker shade keeps it distinct from the
                    // cap.
                    return P::Box(p, Vector2(0.18f, 0.2f), Vector2(0.36f, 0.05f), 0.04f);
                },
                Darker(face.hair, 0.75f));
            break;
        case Hair::Bald:
            // Only a tuft at each side of the head, from y 0 to 0.24. The top stays bare because
            // no crown is painted.
            for (float side : {-1.0f, 1.0f}) {
                paint.Fill(
                    [=](Vector2 p) {
                        return P::Box(p, Vector2(side * 0.36f, 0.12f), Vector2(0.06f, 0.12f),
                                      0.05f);
                    },
                    face.hair);
            }
            break;
    }
    for (float side : {-1.0f, 1.0f}) {
        paint.Fill([=](Vector2 p) { return P::Circle(p, Vector2(side * 0.15f, 0.05f), 0.055f); },
                   Ink);
    }
    if (face.glasses) {
        paint.Fill(
            [](Vector2 p) {
                // Taking the absolute distance to a circle and subtracting a half width turns the
                // disc into a ring. Here it covers radii 0.095 to 0.145, so the eye with its
                // radius of 0.055 stays visible inside.
                float d = std::abs(P::Circle(p, Vector2(-0.15f, 0.05f), 0.12f)) - 0.025f;
                d = P::Union(d, std::abs(P::Circle(p, Vector2(0.15f, 0.05f), 0.12f)) - 0.025f);
                return P::Union(
                    d, P::Segment(p, Vector2(-0.04f, 0.07f), Vector2(0.04f, 0.07f), 0.02f));
            },
            Ink);
    }
    // A smile.
    paint.Fill(
        [=](Vector2 p) {
            // A ring of which only the part below y -0.13 is kept, which leaves the lower arc. It
            // comes after the beard, which would otherwise cover it.
            return P::Intersect(std::abs(P::Circle(p, Vector2(0.0f, -0.02f), 0.2f)) - 0.03f,
                                p.y + 0.13f);
        },
        Darker(face.skin, 0.45f));
    return paint.Finish();
}

// Keeps the order of the table, so a picture's index is the index of its face.
std::vector<std::shared_ptr<Texture>> Paint(const std::vector<Face>& faces) {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const Face& face : faces) pictures.push_back(Portrait(face));
    return pictures;
}

constexpr Color SkinLight{0.98f, 0.82f, 0.68f, 1.0f};
constexpr Color SkinTan{0.86f, 0.64f, 0.45f, 1.0f};
constexpr Color SkinBrown{0.58f, 0.39f, 0.24f, 1.0f};
constexpr Color SkinDark{0.38f, 0.25f, 0.16f, 1.0f};

}  // namespace

const std::vector<std::shared_ptr<Texture>>& MenuPictures::Profiles() {
    // A local static is initialised once, on the first call, and the returned reference stays good
    // for later callers. The order of the entries is the profile order and their number has to
    // equal ProfileCount.
    static const auto pictures = Paint({
        {{0.20f, 0.55f, 0.90f, 1.0f},
         SkinLight,
         {0.35f, 0.22f, 0.10f, 1.0f},
         {0.90f, 0.30f, 0.20f, 1.0f},
         Hair::Short,
         false,
         false},
        {{0.95f, 0.60f, 0.20f, 1.0f},
         SkinTan,
         {0.10f, 0.08f, 0.08f, 1.0f},
         {0.25f, 0.65f, 0.35f, 1.0f},
         Hair::Long,
         false,
         false},
        {{0.55f, 0.30f, 0.75f, 1.0f},
         SkinBrown,
         {0.12f, 0.10f, 0.10f, 1.0f},
         {0.95f, 0.80f, 0.20f, 1.0f},
         Hair::Bald,
         true,
         true},
        {{0.20f, 0.70f, 0.55f, 1.0f},
         SkinLight,
         {0.85f, 0.20f, 0.15f, 1.0f},
         {0.15f, 0.30f, 0.70f, 1.0f},
         Hair::Cap,
         false,
         false},
        {{0.90f, 0.35f, 0.45f, 1.0f},
         SkinDark,
         {0.95f, 0.75f, 0.25f, 1.0f},
         {0.20f, 0.20f, 0.25f, 1.0f},
         Hair::Spiky,
         false,
         false},
        {{0.35f, 0.45f, 0.60f, 1.0f},
         SkinTan,
         {0.55f, 0.30f, 0.15f, 1.0f},
         {0.80f, 0.80f, 0.85f, 1.0f},
         Hair::Bun,
         true,
         false},
    });
    return pictures;
}

const std::vector<std::shared_ptr<Texture>>& MenuPictures::Opponents() {
    // Painted once like the profiles. Adding or removing a face also means changing OpponentCount
    // and the count by which the lobby works out the strip's travel.
    static const auto pictures = Paint({
        {{0.75f, 0.20f, 0.20f, 1.0f},
         SkinTan,
         {0.10f, 0.10f, 0.10f, 1.0f},
         {0.15f, 0.15f, 0.18f, 1.0f},
         Hair::Spiky,
         false,
         true},
        {{0.25f, 0.25f, 0.30f, 1.0f},
         SkinLight,
         {0.95f, 0.85f, 0.55f, 1.0f},
         {0.80f, 0.15f, 0.30f, 1.0f},
         Hair::Long,
         true,
         false},
        {{0.15f, 0.45f, 0.25f, 1.0f},
         SkinDark,
         {0.10f, 0.10f, 0.10f, 1.0f},
         {0.95f, 0.55f, 0.10f, 1.0f},
         Hair::Cap,
         false,
         false},
        {{0.85f, 0.70f, 0.15f, 1.0f},
         SkinBrown,
         {0.30f, 0.18f, 0.10f, 1.0f},
         {0.30f, 0.35f, 0.80f, 1.0f},
         Hair::Short,
         true,
         true},
        {{0.30f, 0.60f, 0.85f, 1.0f},
         SkinLight,
         {0.45f, 0.45f, 0.48f, 1.0f},
         {0.55f, 0.20f, 0.60f, 1.0f},
         Hair::Bald,
         false,
         false},
    });
    return pictures;
}

// The darker disc of radius 0.95 goes first and the lighter one of 0.78 over it, which leaves a
// rim of 0.17.
std::shared_ptr<Texture> MenuPictures::Coin() {
    P paint(IconSize);
    paint.Fill([](Vector2 p) { return P::Circle(p, Vector2(0.0f), 0.95f); },
               Color{0.85f, 0.58f, 0.08f, 1.0f});
    paint.Fill([](Vector2 p) { return P::Circle(p, Vector2(0.0f), 0.78f); },
               Color{1.0f, 0.80f, 0.18f, 1.0f});
    // An embossed ring and a bar across the face.
    paint.Fill([](Vector2 p) { return std::abs(P::Circle(p, Vector2(0.0f), 0.52f)) - 0.07f; },
               Color{0.88f, 0.62f, 0.10f, 1.0f});
    paint.Fill([](Vector2 p) { return P::Box(p, Vector2(0.0f), Vector2(0.09f, 0.3f), 0.05f); },
               Color{0.88f, 0.62f, 0.10f, 1.0f});
    // A highlight near the upper left edge, slightly transparent so the gold shows through.
    paint.Fill([](Vector2 p) { return P::Circle(p, Vector2(-0.38f, 0.4f), 0.12f); },
               Color{1.0f, 0.95f, 0.7f, 0.8f});
    return paint.Finish();
}

std::shared_ptr<Texture> MenuPictures::Padlock() {
    P paint(IconSize);
    paint.Fill(
        [](Vector2 p) {
            // The shackle is a ring cut off below y 0.1. The body painted next reaches up to 0.16
            // and hides the cut ends.
            const float ring = std::abs(P::Circle(p, Vector2(0.0f, 0.2f), 0.38f)) - 0.1f;
            return P::Intersect(ring, 0.1f - p.y);
        },
        Color{0.78f, 0.80f, 0.84f, 1.0f});
    paint.Fill(
        [](Vector2 p) { return P::Box(p, Vector2(0.0f, -0.3f), Vector2(0.58f, 0.46f), 0.12f); },
        Color{1.0f, 0.76f, 0.15f, 1.0f});
    paint.Fill(
        [](Vector2 p) {
            // The keyhole joins a round hole and a narrow slot that overlap, so they fill as one
            // shape.
            return P::Union(P::Circle(p, Vector2(0.0f, -0.2f), 0.11f),
                            P::Box(p, Vector2(0.0f, -0.4f), Vector2(0.045f, 0.15f)));
        },
        Ink);
    return paint.Finish();
}

std::shared_ptr<Texture> MenuPictures::Chevron(bool left) {
    P paint(IconSize);
    // Mirrors the x coordinates only. For the right arrow the strokes meet at x 0.3, for the left
    // one at -0.3.
    const float s = left ? -1.0f : 1.0f;
    paint.Fill(
        [s](Vector2 p) {
            return P::Union(
                P::Segment(p, Vector2(-0.25f * s, 0.6f), Vector2(0.3f * s, 0.0f), 0.15f),
                P::Segment(p, Vector2(0.3f * s, 0.0f), Vector2(-0.25f * s, -0.6f), 0.15f));
        },
        White);
    return paint.Finish();
}

std::shared_ptr<Texture> MenuPictures::Gear() {
    P paint(IconSize);
    paint.Fill(
        [](Vector2 p) {
            float d = P::Circle(p, Vector2(0.0f), 0.6f);
            for (int i = 0; i < 8; ++i) {
                // Instead of turning the tooth, the point is turned back by the tooth's angle and
                // tested against one upright box. At i = 2 the angle is 90 degrees, and the box at
                // (0, 0.72) appears at (-0.72, 0). Each tooth starts at 0.54, inside the disc of
                // 0.6, so it joins without a seam.
                const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
                const Vector2 q(p.x * std::cos(a) + p.y * std::sin(a),
                                -p.x * std::sin(a) + p.y * std::cos(a));
                d = P::Union(d, P::Box(q, Vector2(0.0f, 0.72f), Vector2(0.13f, 0.18f), 0.04f));
            }
            return P::Subtract(d, P::Circle(p, Vector2(0.0f), 0.25f));
        },
        White);
    return paint.Finish();
}

std::shared_ptr<Texture> MenuPictures::Person() {
    P paint(IconSize);
    paint.Fill([](Vector2 p) { return P::Circle(p, Vector2(0.0f, 0.38f), 0.3f); }, White);
    paint.Fill(
        [](Vector2 p) {
            // The shoulders are the top of a large disc, cut flat below y -0.92. They peak at
            // -0.07, which leaves a gap of 0.15 under the head.
            return P::Intersect(P::Circle(p, Vector2(0.0f, -0.75f), 0.68f), -0.92f - p.y);
        },
        White);
    return paint.Finish();
}

std::shared_ptr<Texture> MenuPictures::BusSide() {
    P paint(IconSize);
    // The body with its windows cut out.
    paint.Fill(
        [](Vector2 p) {
            // The window at the front is narrower than the four in the loop. All are gathered into
            // one shape first and then subtracted from the body, so the background shows through
            // them.
            float windows = P::Box(p, Vector2(0.72f, 0.22f), Vector2(0.09f, 0.14f), 0.03f);
            for (float x : {-0.62f, -0.3f, 0.02f, 0.34f}) {
                windows =
                    P::Union(windows, P::Box(p, Vector2(x, 0.22f), Vector2(0.12f, 0.14f), 0.03f));
            }
            return P::Subtract(P::Box(p, Vector2(0.0f, 0.08f), Vector2(0.85f, 0.42f), 0.14f),
                               windows);
        },
        White);
    // The wheels come after the body because they overlap its lower edge at -0.34. The grey hub
    // goes over each tyre.
    for (float x : {-0.5f, 0.5f}) {
        paint.Fill([x](Vector2 p) { return P::Circle(p, Vector2(x, -0.36f), 0.2f); }, Ink);
        paint.Fill([x](Vector2 p) { return P::Circle(p, Vector2(x, -0.36f), 0.08f); },
                   Color{0.7f, 0.7f, 0.72f, 1.0f});
    }
    return paint.Finish();
}

}  // namespace br
