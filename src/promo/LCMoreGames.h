#pragma once

#include <vector>

#include "ads/PopUpPage.h"

namespace br {

// The more-games panel of the level-complete page: one tile per promoted game, filled once per
// run when the pictures have arrived; each opening shows the next game of the rotation it
// shares with the more-games tile ("LastShownMGIndex"). Without pictures it stays hidden.
class LCMoreGames final : public PopUpPage<LCMoreGames> {
    BR_COMPONENT(LCMoreGames)

public:
    // The tiles, one per promoted game in order, each with its picture element.
    std::vector<Ref<GameObject>> MGList;
    // The tiles have been filled with the promoted pictures (once per run).
    bool IsCreatedMGList = false;
    // Number of promoted games known when the tiles were filled.
    int MgListCount = 0;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    // Fills the tiles with the first `count` promoted pictures.
    void CreateMGList(int count);
    void Open();
    void Close();
    // A tile, passing its own index.
    void MGBtnClick(int index);
};

}  // namespace br
