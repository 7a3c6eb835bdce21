#pragma once

#include <string_view>

namespace br {

// Tags and object names of the race scene that the track data does not name
// (tracks/TrackNames.h holds the others).
struct RaceTags {
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Ai = "AI";
    static constexpr std::string_view PlayerCarMap = "Player_Car_Map";
    static constexpr std::string_view AiCarMap = "AI_Car_Map_1";
    static constexpr std::string_view MyPosi = "MyPosi";
};

}  // namespace br
