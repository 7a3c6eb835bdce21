#include "platform/render/TextureFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/Texture.h"

namespace br {
namespace {

struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Canvas(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 255) {}

    void Set(int x, int y, Color c) {
        std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        p[0] = static_cast<std::uint8_t>(glm::clamp(c.r, 0.0f, 1.0f) * 255.0f + 0.5f);
        p[1] = static_cast<std::uint8_t>(glm::clamp(c.g, 0.0f, 1.0f) * 255.0f + 0.5f);
        p[2] = static_cast<std::uint8_t>(glm::clamp(c.b, 0.0f, 1.0f) * 255.0f + 0.5f);
        p[3] = static_cast<std::uint8_t>(glm::clamp(c.a, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    std::shared_ptr<Texture> Finish() { return Texture::FromPixels(width, height, rgba); }
};

// Cheap repeatable noise in [0, 1), so the same texture comes out on every run.
float Noise(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffu) / 65536.0f;
}

Color Shade(Color c, float amount) {
    return Color{c.r * amount, c.g * amount, c.b * amount, c.a};
}

}  // namespace

std::shared_ptr<Texture> TextureFactory::LaneMarkings(int laneCount, int width, int height) {
    laneCount = glm::max(laneCount, 1);
    width = glm::max(width, 16);
    height = glm::max(height, 16);
    Canvas canvas(width, height);
    const Color asphalt{0.23f, 0.23f, 0.25f, 1.0f};
    const Color paint{0.93f, 0.93f, 0.9f, 1.0f};
    const float line = 0.022f;   // line width as a share of the road's width
    const float margin = 0.03f;  // from the road's edge to the edge line
    for (int y = 0; y < height; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        const bool dash = v < 0.45f;
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            bool painted = (u >= margin && u <= margin + line) ||
                           (u >= 1.0f - margin - line && u <= 1.0f - margin);
            for (int lane = 1; lane < laneCount && dash; ++lane) {
                const float centre = static_cast<float>(lane) / static_cast<float>(laneCount);
                if (std::abs(u - centre) <= line * 0.5f) painted = true;
            }
            const float grain = 0.9f + 0.2f * Noise(x, y, 7u);
            canvas.Set(x, y, Shade(painted ? paint : asphalt, grain));
        }
    }
    auto texture = canvas.Finish();
    texture->SetRepeat(true);
    return texture;
}

std::shared_ptr<Texture> TextureFactory::Grass(int size) {
    size = glm::max(size, 8);
    Canvas canvas(size, size);
    const Color grass{0.3f, 0.55f, 0.22f, 1.0f};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float n = Noise(x, y, 3u) * 0.6f + Noise(x / 4, y / 4, 5u) * 0.4f;
            canvas.Set(x, y, Shade(grass, 0.8f + 0.35f * n));
        }
    }
    return canvas.Finish();
}

std::shared_ptr<Texture> TextureFactory::BuildingWindows(int size, bool lit) {
    size = glm::max(size, 8);
    Canvas canvas(size, size);
    const Color wall{0.85f, 0.82f, 0.76f, 1.0f};
    const Color glass = lit ? Color{0.95f, 0.85f, 0.5f, 1.0f} : Color{0.16f, 0.22f, 0.32f, 1.0f};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(size);
            const float v = static_cast<float>(y) / static_cast<float>(size);
            const bool window = u > 0.2f && u < 0.8f && v > 0.25f && v < 0.8f;
            const float grain = 0.94f + 0.08f * Noise(x, y, 11u);
            canvas.Set(x, y, Shade(window ? glass : wall, grain));
        }
    }
    return canvas.Finish();
}

std::shared_ptr<Texture> TextureFactory::Solid(Color color, int size) {
    size = glm::max(size, 1);
    Canvas canvas(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) canvas.Set(x, y, color);
    }
    return canvas.Finish();
}

std::shared_ptr<Texture> TextureFactory::HazardStripes(int size) {
    size = glm::max(size, 8);
    Canvas canvas(size, size);
    const Color red{0.85f, 0.1f, 0.08f, 1.0f};
    const Color white{0.95f, 0.95f, 0.95f, 1.0f};
    // Four stripes across the picture, leaning at 45 degrees.
    const int band = glm::max(1, size / 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) canvas.Set(x, y, ((x + y) / band) % 2 == 0 ? red : white);
    }
    return canvas.Finish();
}

std::shared_ptr<Texture> TextureFactory::Arrows(int size) {
    size = glm::max(size, 8);
    Canvas canvas(size, size);
    const Color back{0.1f, 0.1f, 0.12f, 1.0f};
    const Color arrow{1.0f, 0.82f, 0.1f, 1.0f};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(size);
            const float v = static_cast<float>(y) / static_cast<float>(size) - 0.5f;
            // A chevron: a band whose position along u shifts with |v|.
            const float d = u - 0.25f - std::abs(v) * 0.8f;
            canvas.Set(x, y, (d > 0.0f && d < 0.3f) ? arrow : back);
        }
    }
    return canvas.Finish();
}

namespace {

Color Mix(Color a, Color b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                 a.a + (b.a - a.a) * t};
}

// Coverage of a soft edge at signed distance `d` (in pixels, negative inside).
float Coverage(float d) {
    return glm::clamp(0.5f - d, 0.0f, 1.0f);
}

// Signed distance from `p` to the segment a-b, minus half its width.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
    const Vector2 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) - halfWidth;
}

// Fills a canvas from a function giving each pixel centre's colour (x right, y up, in pixels
// from the centre).
template <typename ColorAt>
std::shared_ptr<Texture> Round(int size, ColorAt colorAt) {
    Canvas canvas(size, size);
    const float half = 0.5f * static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vector2 p(static_cast<float>(x) + 0.5f - half,
                            half - static_cast<float>(y) - 0.5f);
            canvas.Set(x, y, colorAt(p));
        }
    }
    return canvas.Finish();
}

}  // namespace

std::shared_ptr<Texture> TextureFactory::Ring(int size, float innerFraction) {
    const float outer = 0.5f * static_cast<float>(size) - 1.0f;
    const float inner = outer * glm::clamp(innerFraction, 0.0f, 1.0f);
    return Round(size, [=](Vector2 p) {
        const float r = glm::length(p);
        const float alpha = std::min(Coverage(r - outer), Coverage(inner - r));
        return Color{1.0f, 1.0f, 1.0f, alpha};
    });
}

std::shared_ptr<Texture> TextureFactory::Disc(int size) {
    const float outer = 0.5f * static_cast<float>(size) - 1.0f;
    return Round(size, [=](Vector2 p) {
        return Color{1.0f, 1.0f, 1.0f, Coverage(glm::length(p) - outer)};
    });
}

std::shared_ptr<Texture> TextureFactory::SteeringWheel(int size) {
    const float s = static_cast<float>(size);
    const float outer = 0.5f * s - 1.0f;
    const float rimInner = outer * 0.78f;
    const float hub = outer * 0.24f;
    const float spokeHalf = outer * 0.07f;
    const Color rim{0.16f, 0.16f, 0.18f, 1.0f};
    const Color rimLight{0.30f, 0.30f, 0.34f, 1.0f};
    const Color spoke{0.55f, 0.57f, 0.62f, 1.0f};
    const Color hubColor{0.22f, 0.22f, 0.26f, 1.0f};
    const Color mark{0.85f, 0.15f, 0.12f, 1.0f};
    const Vector2 centre(0.0f);
    const Vector2 left(-rimInner - 2.0f, outer * 0.05f);
    const Vector2 right(rimInner + 2.0f, outer * 0.05f);
    const Vector2 down(0.0f, -rimInner - 2.0f);
    return Round(size, [=](Vector2 p) {
        const float r = glm::length(p);
        // Front to back: hub, spokes, rim (the top mark on it), nothing.
        const float hubAlpha = Coverage(r - hub);
        if (hubAlpha >= 1.0f) return hubColor;
        const float spokeD = std::min({SegmentDistance(p, centre, left, spokeHalf),
                                       SegmentDistance(p, centre, right, spokeHalf),
                                       SegmentDistance(p, centre, down, spokeHalf)});
        const float ringAlpha = std::min(Coverage(r - outer), Coverage(rimInner - r));
        const bool onMark = std::abs(p.x) < outer * 0.08f && p.y > 0.0f;
        // A lighter band along the rim's middle reads as a rounded grip.
        const float band =
            1.0f - std::abs((r - 0.5f * (outer + rimInner)) / (0.5f * (outer - rimInner)));
        Color ring = onMark ? mark : Mix(rim, rimLight, glm::clamp(band, 0.0f, 1.0f));
        ring.a = ringAlpha;
        Color under = ring;
        const float spokeAlpha = Coverage(spokeD);
        if (spokeAlpha > 0.0f) {
            under = Mix(ring.a > 0.0f ? ring : Color{spoke.r, spoke.g, spoke.b, 0.0f}, spoke,
                        spokeAlpha);
            under.a = std::max(ring.a, spokeAlpha);
        }
        if (hubAlpha > 0.0f) {
            Color out = Mix(under, hubColor, hubAlpha);
            out.a = std::max(under.a, hubAlpha);
            return out;
        }
        return under;
    });
}

}  // namespace br
