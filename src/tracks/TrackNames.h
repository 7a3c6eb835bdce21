/*
 * Shared compile-time strings, declared inline constexpr so that several source files can include
 * them without clashing definitions. They are plain char pointers: comparing two with == tests
 * addresses, not text, so turn one side into a string or string view first.
 */
#pragma once

namespace br::TrackNames {

// Object names and tags that a track's scene objects carry.
inline constexpr const char* PlayerStart = "Player_posi";
inline constexpr const char* AiStart = "AI_Posi_1";
inline constexpr const char* TrackLine = "Waypoints_TRACK";
inline constexpr const char* StartRoute = "AI_START_WAYPOINT";
inline constexpr const char* EndRoute = "AI_END_WAYPOINT";

inline constexpr const char* FinishTag = "Finish";
inline constexpr const char* WaypointTag = "Waypoint";
inline constexpr const char* RedSignalTag = "Redsignal";
inline constexpr const char* GreenSignalTag = "Greensignal";
inline constexpr const char* FailTag = "FailCube";
inline constexpr const char* BoosterTag = "Booster";
inline constexpr const char* ScriptedCarTriggerTag = "AI_CAR_TRIGGER";
inline constexpr const char* ObstacleTag = "Obstacle";

}  // namespace br::TrackNames
