#pragma once

namespace br {

// Holds the game's time scale at 0 while a sandbox ad covers the screen, as an ad on a phone
// stops the app beneath it, and puts back exactly the scale it found. Holds nest: the scale
// comes back when the last one is released.
class AdTimeHold {
public:
    static void Take();
    static void Release();
    // Sets the scale back to 0 if something changed it while a hold is on.
    static void Keep();
    static bool held();

    AdTimeHold() = delete;
};

}  // namespace br
