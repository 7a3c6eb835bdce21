#pragma once

#include <optional>
#include <string>

namespace br {

// The fastest completed run of each single-player level, kept as "BestTime_<level>" in
// hundredths of a second. A key the game adds of its own; no other saved key changes.
class BestTimes {
public:
    static std::string Key(int level);
    // The stored best of `level`; empty while none is stored (or the stored value is not a
    // time, such as 0 or less).
    static std::optional<int> Get(int level);
    // Stores `hundredths` when it beats the stored best or none is stored; returns whether it
    // did. A time of 0 or less is no time and is never stored.
    static bool Offer(int level, int hundredths);
    // Seconds of game time as whole hundredths, rounded to the nearest.
    static int ToHundredths(double seconds);
    // "mm:ss.hh", the minutes growing past two digits when they must.
    static std::string Format(int hundredths);

    BestTimes() = delete;
};

}  // namespace br
