/*
 * Checks the coin balance and its core keys against a preferences store on disk. Each test opens
 * the store in its own new folder and closes it before the folder is deleted. StoreManager calls
 * change the balance, and the store's pending writes then show whether a call left anything to
 * save. Two parameterised suites cover paying and adding, including the ends of the 32-bit range.
 */
#include "state/StoreManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include "platform/prefs/PrefsStore.h"

namespace br {
namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

// Runs on a real store in a fresh folder, so a test can also see whether anything was written.
class StoreManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "busrace-state-XXXXXX");
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern
        // holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        ASSERT_TRUE(PrefsStore::Open(dir));
    }
    void TearDown() override {
        PrefsStore::Close();
        std::error_code error;
        // The error_code form keeps a failed clean-up from throwing out of TearDown.
        std::filesystem::remove_all(dir, error);
    }

    // Sets up the core keys and the balance and commits, so that later pending writes come from
    // the code under test.
    static void StartWith(std::int32_t coins) {
        StoreManager::init();
        StoreManager::SET_COINS(coins);
        PrefsStore::CommitPending();
    }

    std::filesystem::path dir;
};

TEST_F(StoreManagerTest, FirstBalanceReadCreatesTheCoreKeys) {
    ASSERT_FALSE(PrefsStore::HasKey("STORECOINS"));
    EXPECT_EQ(StoreManager::GET_COINS(), 0);
    EXPECT_EQ(PrefsStore::GetInt("STORECOINS", -1), 0);
    EXPECT_EQ(PrefsStore::GetInt("LEVELSUNLOCK"), 1);
    EXPECT_EQ(PrefsStore::GetInt("LEVELS_UNLOCK_MULTIPLAYER"), 1);
    // One pending write for each of the three keys just created.
    EXPECT_EQ(PrefsStore::CommitPending(), 3u);
}

TEST_F(StoreManagerTest, InitLeavesExistingKeysAlone) {
    PrefsStore::SetInt("STORECOINS", 700);
    PrefsStore::SetInt("LEVELSUNLOCK", 6);
    // Two of the three core keys exist already, so init has only the multiplayer key to fill in,
    // with 1.
    StoreManager::init();
    EXPECT_EQ(PrefsStore::GetInt("STORECOINS"), 700);
    EXPECT_EQ(PrefsStore::GetInt("LEVELSUNLOCK"), 6);
    EXPECT_EQ(PrefsStore::GetInt("LEVELS_UNLOCK_MULTIPLAYER"), 1);
}

struct DeductCase {
    const char* name;
    std::int32_t balance;
    std::int32_t price;
    bool paid;
    std::int32_t after;
};

class StoreManagerDeductTest : public StoreManagerTest,
                               public ::testing::WithParamInterface<DeductCase> {};

TEST_P(StoreManagerDeductTest, DeductsOnlyWhatTheBalanceCovers) {
    const DeductCase& c = GetParam();
    StartWith(c.balance);
    EXPECT_EQ(StoreManager::CHECK_AND_DEDUCTCOINS(c.price), c.paid);
    EXPECT_EQ(StoreManager::GET_COINS(), c.after);
    // A refusal or a free purchase changes nothing, so nothing is left to save.
    EXPECT_EQ(PrefsStore::HasPending(), c.after != c.balance);
}

// A negative balance of -10 does not cover even a price of 0, so that purchase is refused. Paying
// -5 at Max would go past the int range, so the balance stays at Max while the purchase still
// counts as paid.
INSTANTIATE_TEST_SUITE_P(Prices, StoreManagerDeductTest,
                         ::testing::Values(DeductCase{"ExactBalance", 5000, 5000, true, 0},
                                           DeductCase{"OneCoinShort", 4999, 5000, false, 4999},
                                           DeductCase{"FreeBus", 1234, 0, true, 1234},
                                           DeductCase{"FreeBusNoCoins", 0, 0, true, 0},
                                           DeductCase{"DearestBus", 300000, 250000, true, 50000},
                                           DeductCase{"NegativeBalance", -10, 0, false, -10},
                                           DeductCase{"NegativePriceAtTop", Max, -5, true, Max}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AddCase {
    const char* name;
    std::int32_t balance;
    std::int32_t amount;
    std::int32_t after;
};

class StoreManagerAddTest : public StoreManagerTest,
                            public ::testing::WithParamInterface<AddCase> {};

TEST_P(StoreManagerAddTest, AddsAnyAmountAndStopsAtTheIntRange) {
    const AddCase& c = GetParam();
    StartWith(c.balance);
    StoreManager::ADDCOINS(c.amount);
    EXPECT_EQ(StoreManager::GET_COINS(), c.after);
}

// A negative amount is allowed to take the balance below zero: 100 - 300 gives -200. Only the
// type's range limits the result, so Max - 1 plus 5 ends at Max.
INSTANTIATE_TEST_SUITE_P(Amounts, StoreManagerAddTest,
                         ::testing::Values(AddCase{"Reward", 100, 500, 600},
                                           AddCase{"NegativeNotRejected", 100, -300, -200},
                                           AddCase{"StopsAtMax", Max - 1, 5, Max},
                                           AddCase{"StopsAtMin", Min + 1, -5, Min}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreManagerTest, BalanceIsSavedAcrossLaunches) {
    StoreManager::ADDCOINS(750);
    // The balance is still 750 at the end, so the first entry of BikeCost has to be 0.
    ASSERT_TRUE(StoreManager::CHECK_AND_DEDUCTCOINS(StoreManager::BikeCost[0]));
    // Nothing is committed by hand here. Closing and reopening the same folder stands for a new
    // launch, so the balance has to reach the disk by the time Close returns.
    PrefsStore::Close();
    ASSERT_TRUE(PrefsStore::Open(dir));
    EXPECT_EQ(StoreManager::GET_COINS(), 750);
}

}  // namespace
}  // namespace br
