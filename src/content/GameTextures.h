#pragma once

#include <memory>

namespace br {

class Texture;

// The game's pictures made in code: road, grass, buildings and warning boards of the tracks,
// the booster's arrows, the finish gate, the headlights' light, the steering wheel of the
// driving controls and the crash flash. The same arguments give the same texture, shared; it
// must not be changed.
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
    // Chevron arrows pointing along +v (down the picture's rows) on black, for the scrolling
    // arrow panels; black adds nothing on an additive material.
    static std::shared_ptr<Texture> Arrows(int size = 64);
    // A steering wheel seen from the driver's seat on a clear ground: dark rim, three spokes
    // and a hub, with a red mark at the top of the rim so a turn shows.
    static std::shared_ptr<Texture> SteeringWheel(int size = 256);
    // Red glowing in from every edge and clear in the middle: the crash flash.
    static std::shared_ptr<Texture> EdgeGlow(int size = 128);
    // Black and white squares, `cells` across and down; it repeats.
    static std::shared_ptr<Texture> Chequer(int cells = 8, int cellPixels = 8);
    // A banner reading FINISH in white on red, chequered along its top and bottom edges.
    static std::shared_ptr<Texture> FinishBanner();
    // The pool of light a headlight throws on the road: bright near the lamp (texture v = 0),
    // spreading and fading ahead, dark at the sides; for additive materials.
    static std::shared_ptr<Texture> LightPool(int width = 64, int height = 128);

    GameTextures() = delete;
};

}  // namespace br
