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
    // Broad red and white diagonal stripes, for warning boards.
    static std::shared_ptr<Texture> HazardStripes(int size = 64);
    // Chevron arrows pointing along +u, for the scrolling arrow panels.
    static std::shared_ptr<Texture> Arrows(int size = 64);
    // A white ring on a clear ground with soft edges; the hole's radius is `innerFraction` of
    // the outer one. Tinted by the image colour, it makes round count-down and gauge pictures.
    static std::shared_ptr<Texture> Ring(int size = 128, float innerFraction = 0.7f);
    // A white disc on a clear ground with a soft edge.
    static std::shared_ptr<Texture> Disc(int size = 128);
    // A steering wheel seen from the driver's seat on a clear ground: dark rim, three spokes
    // and a hub, with a red mark at the top of the rim so a turn shows.
    static std::shared_ptr<Texture> SteeringWheel(int size = 256);
};

}  // namespace br
