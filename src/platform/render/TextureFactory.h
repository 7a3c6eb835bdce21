#pragma once

#include <memory>

#include "platform/core/Math.h"

namespace br {

class Texture;

// Pictures made in code for roads and scenery.
class TextureFactory {
public:
    // Asphalt across u, along v: solid white edge lines, dashed white lines between lanes.
    // One texture tile covers one dash and one gap.
    static std::shared_ptr<Texture> LaneMarkings(int laneCount = 2, int width = 256,
                                                 int height = 256);
    // Green grass with a little noise.
    static std::shared_ptr<Texture> Grass(int size = 128);
    // A wall with a grid of windows, one floor and one window per tile.
    static std::shared_ptr<Texture> BuildingWindows(int size = 64, bool lit = false);
    // A single colour.
    static std::shared_ptr<Texture> Solid(Color color, int size = 4);
    // Chevron arrows pointing along +u, for the scrolling arrow panels.
    static std::shared_ptr<Texture> Arrows(int size = 64);
};

}  // namespace br
