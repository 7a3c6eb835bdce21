/*
 * Checks that component methods can be called by name through an OperationTable, with loosely
 * typed arguments and results. Wallet registers methods of different signatures, and the tests
 * invoke them directly or through a timer.
 */
#include "EngineFixture.h"

namespace {

class Wallet : public br::Component {
    BR_COMPONENT(Wallet)

public:
    int coins = 10;
    enum class Mode { Off, On };
    Mode mode = Mode::Off;

    void Reset() { coins = 0; }
    bool Deduct(int amount) {
        if (coins < amount) return false;
        coins -= amount;
        return true;
    }
    void SetMode(Mode m) { mode = m; }
    // Takes a string and a float to cover mixed argument types: with 6 coins and scale 2, prefix
    // "x" gives "x12".
    std::string Describe(const std::string& prefix, float scale) {
        return prefix + std::to_string(static_cast<int>(static_cast<float>(coins) * scale));
    }
    const br::OperationTable& Operations() const override {
        static const br::OperationTable table =
            br::OperationTable::Of<Wallet>({{"Reset", &Wallet::Reset}})
                .Add("Deduct", &Wallet::Deduct)
                .Add("SetMode", &Wallet::SetMode)
                .Add("Describe", &Wallet::Describe);
        return table;
    }
};

}  // namespace

using OperationTableTest = EngineFixture;

TEST_F(OperationTableTest, CallsByNameWithConvertedArgumentsAndResults) {
    Wallet* w = br::GameObject::Create("w")->AddComponent<Wallet>();
    const br::OperationTable& ops = w->Operations();
    using V = br::OperationValue;

    EXPECT_EQ(ops.Find("Deduct")->invoke(*w, std::vector<V>{4}), V(true));
    EXPECT_EQ(w->coins, 6);
    // The float 7.0 is converted to the int 7, which exceeds the 6 coins left, so the call returns
    // false and takes nothing.
    EXPECT_EQ(ops.Find("Deduct")->invoke(*w, std::vector<V>{7.0f}), V(false));
    // An enum parameter accepts its integer value, here 1 for On.
    ops.Find("SetMode")->invoke(*w, std::vector<V>{1});
    EXPECT_EQ(w->mode, Wallet::Mode::On);
    EXPECT_EQ(ops.Find("Describe")->invoke(*w, std::vector<V>{std::string("x"), 2}),
              V(std::string("x12")));
    EXPECT_EQ(ops.Find("Reset")->arity, 0u);
    EXPECT_EQ(ops.Find("Nope"), nullptr);

    EXPECT_THROW(ops.Find("Deduct")->invoke(*w, {}), br::OperationTable::BadArguments);
    // Numbers convert between each other, but text is not parsed as a number.
    EXPECT_THROW(ops.Find("Deduct")->invoke(*w, std::vector<V>{std::string("4")}),
                 br::OperationTable::BadArguments);
}

TEST_F(OperationTableTest, TimersCallOnlyParameterlessOperations) {
    Wallet* w = br::GameObject::Create("w")->AddComponent<Wallet>();
    // Deduct needs an amount that a timer cannot supply, so it is refused when scheduled, even
    // with no delay.
    w->Invoke("Deduct", 0.0f);
    EXPECT_FALSE(w->IsInvoking("Deduct"));
    w->Invoke("Reset", 0.1f);
    runner.StepSeconds(0.2f);
    EXPECT_EQ(w->coins, 0);
}
