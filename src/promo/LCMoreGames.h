#pragma once

#include "platform/core/Component.h"

namespace br {

// The more-games panel that shows one promoted game at a time: hidden from its creation.
class LCMoreGames final : public Component {
    BR_COMPONENT(LCMoreGames)

public:
    static inline Ref<LCMoreGames> instance;

    // The tiles have been filled with the promoted pictures (once per run).
    bool IsCreatedMGList = false;
    // Number of promoted games known when the tiles were filled.
    int MgListCount = 0;

    void Awake() override {
        instance = this;
        gameObject()->SetActive(false);
    }
    void Open() { gameObject()->SetActive(true); }
    void Close() { gameObject()->SetActive(false); }
    // Fills the tiles with the `count` promoted pictures.
    void CreateMGList(int count) {
        MgListCount = count;
        IsCreatedMGList = true;
    }
};

}  // namespace br
