#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "state/PrefKeys.h"

namespace br {

// The core progress keys, the bus price table and the only operations that read or change the
// coin balance.
class StoreManager {
public:
    static constexpr std::string_view KEY_COINS = PrefKeys::StoreCoins;
    static constexpr std::string_view LEVELS_UNLOCK = PrefKeys::LevelsUnlock;
    static constexpr std::string_view LEVELS_UNLOCK_MULTIPLAYER = PrefKeys::LevelsUnlockMultiplayer;
    static constexpr std::string_view ISPLAYING_SOUND = PrefKeys::IsPlayingSound;

    // Coin price of the bus with the same index in the garage.
    static constexpr std::array<std::int32_t, 12> BikeCost = {
        0, 5000, 10000, 15000, 35000, 65000, 85000, 100000, 125000, 150000, 200000, 250000};
    // Key holding the owned state of the bus with the same index.
    static constexpr std::array<std::string_view, 12> BikeUnlock = {
        PrefKeys::Bike1, PrefKeys::Bike2,  PrefKeys::Bike3,  PrefKeys::Bike4,
        PrefKeys::Bike5, PrefKeys::Bike6,  PrefKeys::Bike7,  PrefKeys::Bike8,
        PrefKeys::Bike9, PrefKeys::Bike10, PrefKeys::Bike11, PrefKeys::Bike12};

    // Creates the missing core keys: coins 0, single-player and multiplayer unlocks 1.
    static void init();
    // Runs init, then returns the stored balance.
    static std::int32_t GET_COINS();
    // Stores the balance as given.
    static void SET_COINS(std::int32_t coins);
    // Adds to the balance; negative amounts are allowed.
    static void ADDCOINS(std::int32_t coins);
    // Deducts when the balance is at least coins and returns true; otherwise changes nothing.
    static bool CHECK_AND_DEDUCTCOINS(std::int32_t coins);

    StoreManager() = delete;
};

}  // namespace br
