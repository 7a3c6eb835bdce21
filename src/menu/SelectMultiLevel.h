#pragma once

namespace br {

// The multiplayer mode page.
class SelectMultiLevel {
public:
    // The entry fee paid for the current race, in coins.
    static inline int BetAmount = 500;
};

}  // namespace br
