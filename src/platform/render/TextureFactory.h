#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/core/Math.h"

namespace br {

class Texture;

// Pictures made in code: plain shapes, and the painting helpers that bigger pictures are
// drawn with. The same arguments give the same texture, shared; it must not be changed.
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
    // The picture `make` paints, made once per `key` and shared from then on: nothing changes
    // a texture once it is made, and one upload then serves every material that shows it.
    // Each place that calls this keeps its own pictures.
    template <class Key, class Make>
    static std::shared_ptr<Texture> Shared(const Key& key, Make&& make);
};

template <class Key, class Make>
std::shared_ptr<Texture> TextureFactory::Shared(const Key& key, Make&& make) {
    static std::map<Key, std::shared_ptr<Texture>> made;
    auto found = made.find(key);
    if (found == made.end()) found = made.emplace(key, make()).first;
    return found->second;
}

}  // namespace br
