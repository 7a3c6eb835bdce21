#pragma once

#include <string>

#include "platform/core/Component.h"

namespace br {

// The ad test pages' own coin balance, "MyCoins" (100 at first), kept apart from the game's.
// As a component on every test scene it stops the coins pop-up from crediting the game's coins
// while the scene is up: what a test page announces is never the player's.
class SampleBalance final : public Component {
    BR_COMPONENT(SampleBalance)

public:
    static constexpr int StartCoins = 100;

    SampleBalance() { SetUpdatable(false); }

    void OnEnable() override;
    void OnDisable() override;

    static int Get();
    static void Add(int coins);
    // "Coins:" followed by the balance.
    static std::string Label();
};

}  // namespace br
