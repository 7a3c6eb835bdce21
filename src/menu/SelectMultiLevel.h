#pragma once

#include "platform/core/Component.h"

namespace br {

// The multiplayer mode page: three entry fees. Paying one records it as the stake and opens
// the garage; a fee the player cannot afford does nothing.
class SelectMultiLevel final : public Component {
    BR_COMPONENT(SelectMultiLevel)

public:
    int BronzeAmount = 500;
    int SilverAmount = 1000;
    int GoldAmount = 2500;
    // The stake of the next multiplayer race, in coins.
    static inline int BetAmount = 500;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    // Shows the page and switches to multiplayer mode.
    void Open();
    void Close();
    void BronzeMode();
    void SilverMode();
    void GoldMode();
    // Back to the main menu.
    void Back();
    // The page's watch-video button has no behaviour of its own.
    void WatchVideo() {}

private:
    void PayFee(int amount);
};

}  // namespace br
