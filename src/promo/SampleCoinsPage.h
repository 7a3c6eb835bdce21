#pragma once

#include "ads/PageType.h"
#include "platform/core/Component.h"

namespace br {

class Text;

// What the ad test pages that show the test balance share: the label, adding to the balance
// and the coin video of the ad manager. Each page reports itself when it starts.
class SampleCoinsPage : public Component {
public:
    // "Coins:" and the test balance.
    Ref<Text> CoinsTxt;

    SampleCoinsPage() { SetUpdatable(false); }

    void Reflect(FieldVisitor& visitor) override;

    // Adds to the test balance and shows it.
    void AddCoins(int n);
    // The ad manager's coin video for 1000 coins.
    void WatchVideo();

protected:
    // Shows the balance and reports `page` (level 1, score 0).
    void StartPage(PageType page);
    void RefreshCoins();
    // The operations every such page offers, for the table of `T`.
    template <typename T>
    static OperationTable CoinsOperations();
};

template <typename T>
OperationTable SampleCoinsPage::CoinsOperations() {
    OperationTable t = OperationTable::Of<T>({{"WatchVideo", &T::WatchVideo}});
    t.Add("AddCoins", &T::AddCoins);
    return t;
}

}  // namespace br
