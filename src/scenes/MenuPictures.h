#pragma once

#include <memory>
#include <vector>

namespace br {

class Texture;

// The menu's pictures, painted by the game itself: the player's profile faces, the opponents'
// faces and the icons of the pages.
class MenuPictures {
public:
    static constexpr int ProfileCount = 6;
    static constexpr int OpponentCount = 5;

    // Distinct round portraits, one per profile picture, in profile order.
    static const std::vector<std::shared_ptr<Texture>>& Profiles();
    // The faces the opponent strip scrolls through.
    static const std::vector<std::shared_ptr<Texture>>& Opponents();
    // A gold coin.
    static std::shared_ptr<Texture> Coin();
    // A padlock.
    static std::shared_ptr<Texture> Padlock();
    // A white arrow head pointing right, or left when `left`.
    static std::shared_ptr<Texture> Chevron(bool left);
    // A white cog wheel.
    static std::shared_ptr<Texture> Gear();
    // A white head and shoulders.
    static std::shared_ptr<Texture> Person();
    // A white bus seen from the side.
    static std::shared_ptr<Texture> BusSide();

    MenuPictures() = delete;
};

}  // namespace br
