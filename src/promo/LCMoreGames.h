#pragma once

#include "ads/PopUpPage.h"

namespace br {

// The more-games panel that shows one promoted game at a time.
class LCMoreGames final : public PopUpPage<LCMoreGames> {
    BR_COMPONENT(LCMoreGames)

public:
    // The tiles have been filled with the promoted pictures (once per run).
    bool IsCreatedMGList = false;
    // Number of promoted games known when the tiles were filled.
    int MgListCount = 0;

    // Fills the tiles with the `count` promoted pictures.
    void CreateMGList(int count) {
        MgListCount = count;
        IsCreatedMGList = true;
    }
};

}  // namespace br
