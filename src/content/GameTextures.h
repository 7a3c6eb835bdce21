#pragma once

#include <memory>

namespace br {

class Texture;

// The game's pictures made in code: road, grass, buildings and warning boards of the tracks, the
// booster's arrows and the steering wheel of the driving controls.
class GameTextures {
public:
    // Asphalt across u, along v: solid white edge lines, dashed white lines between lanes.
    // One texture tile covers one dash and one gap.
    static std::shared_ptr<Texture> LaneMarkings(int laneCount = 2, int width = 256,
                                                 int height = 256);
    // Green grass with a little noise.
    static std::shared_ptr<Texture> Grass(int size = 128);
    // A wall with a grid of windows, one floor and one window per tile.
    static std::shared_ptr<Texture> BuildingWindows(int size = 64, bool lit = false);
    // Broad red and white diagonal stripes, for warning boards.
    static std::shared_ptr<Texture> HazardStripes(int size = 64);
    // Chevron arrows pointing along +u, for the scrolling arrow panels.
    static std::shared_ptr<Texture> Arrows(int size = 64);
    // A steering wheel seen from the driver's seat on a clear ground: dark rim, three spokes
    // and a hub, with a red mark at the top of the rim so a turn shows.
    static std::shared_ptr<Texture> SteeringWheel(int size = 256);

    GameTextures() = delete;
};

}  // namespace br
