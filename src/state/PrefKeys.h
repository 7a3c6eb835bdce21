#pragma once

#include <string_view>

namespace br::PrefKeys {

// Every key the game saves, character for character: they are the stored format, so old saves
// keep working only while these texts stay as they are (spelling slips included).

inline constexpr std::string_view StoreCoins = "STORECOINS";
inline constexpr std::string_view LevelsUnlock = "LEVELSUNLOCK";
inline constexpr std::string_view LevelsUnlockMultiplayer = "LEVELS_UNLOCK_MULTIPLAYER";

// Owned state of bus n-1, "Unlock" or "Lock"; the keys say "Bike" although these are buses.
inline constexpr std::string_view Bike1 = "Bike1";
inline constexpr std::string_view Bike2 = "Bike2";
inline constexpr std::string_view Bike3 = "Bike3";
inline constexpr std::string_view Bike4 = "Bike4";
inline constexpr std::string_view Bike5 = "Bike5";
inline constexpr std::string_view Bike6 = "Bike6";
inline constexpr std::string_view Bike7 = "Bike7";
inline constexpr std::string_view Bike8 = "Bike8";
inline constexpr std::string_view Bike9 = "Bike9";
inline constexpr std::string_view Bike10 = "Bike10";
inline constexpr std::string_view Bike11 = "Bike11";
inline constexpr std::string_view Bike12 = "Bike12";

inline constexpr std::string_view IsPlayingSound = "IsPlayingSound";
inline constexpr std::string_view EnableFullScreen = "EnableFullScreen";
inline constexpr std::string_view PlayerName = "PlayerName";
inline constexpr std::string_view TotalScore = "TotalScore";
inline constexpr std::string_view SessionCount = "SessionCount";
inline constexpr std::string_view UpgradePageSessionCount = "UpgradePageSessionCount";
inline constexpr std::string_view UpgradeSingleItemWatch = "UpgradeSingleItemWatch";
inline constexpr std::string_view IsRated = "IsRated";
inline constexpr std::string_view IsFBShared = "IsFBShared";
inline constexpr std::string_view YoutubeUsed = "YoutubeUsed";
inline constexpr std::string_view TwitterUsed = "TwitterUsed";
inline constexpr std::string_view FacebookUsed = "FacebookUsed";
inline constexpr std::string_view InstagramUsed = "InstagramUsed";
inline constexpr std::string_view ScocialBtnType = "ScocialBtnType";
inline constexpr std::string_view LastShownMGIndex = "LastShownMGIndex";
inline constexpr std::string_view IsGotWelcomeGift = "IsGotWelcomeGift";
// The pause page's volume sliders, 0 to 100 each; the game's own settings.
inline constexpr std::string_view MusicVolume = "MusicVolume";
inline constexpr std::string_view EffectsVolume = "EffectsVolume";
// The player's own key and gamepad button of a driving action, stored by the key's name
// ("KeyBinding_gas" = "I", "PadBinding_horn" = "GamepadX"); the game's own settings.
inline constexpr std::string_view KeyBindingPrefix = "KeyBinding_";
inline constexpr std::string_view PadBindingPrefix = "PadBinding_";
// Coin balance of the ad test pages only; unrelated to StoreCoins.
inline constexpr std::string_view MyCoins = "MyCoins";

}  // namespace br::PrefKeys
