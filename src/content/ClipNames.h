/*
 * Keys under which `SoundBank::Load` starts its clips and by which `Get` and `IsLoop` find them,
 * matched as exact strings. A name added here also needs a job in `Load`, or `Get` returns null
 * for it.
 */
#pragma once

#include <string_view>

namespace br::ClipNames {

inline constexpr std::string_view EngineLoop = "EngineLoop";
inline constexpr std::string_view Siren = "Siren";
inline constexpr std::string_view MenuMusic = "MenuMusic";
inline constexpr std::string_view LevelSelectionMusic = "LevelSelectionMusic";
inline constexpr std::string_view RaceMusic = "RaceMusic";
inline constexpr std::string_view WinJingle = "WinJingle";
inline constexpr std::string_view FailJingle = "FailJingle";
inline constexpr std::string_view ButtonClick = "ButtonClick";
inline constexpr std::string_view OpponentShuffle = "OpponentShuffle";
// The player's bus.
inline constexpr std::string_view BusEngine = "BusEngine";
inline constexpr std::string_view Crash = "Crash";
inline constexpr std::string_view Horn = "Horn";
inline constexpr std::string_view TyreSkid = "TyreSkid";

}  // namespace br::ClipNames
