#include "platform/render/TextureFactory.h"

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

}  // namespace br
