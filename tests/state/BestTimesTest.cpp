/*
 * Checks when a run replaces a level's stored best time, and how times are converted and printed.
 * Times are whole hundredths of a second.
 */
#include <gtest/gtest.h>

#include <optional>

#include "EngineTest.h"
#include "platform/prefs/PrefsStore.h"
#include "state/BestTimes.h"

using namespace br;

namespace {

// An empty `stored` means the key isn't written beforehand; an empty `after` means there must
// still be no best time.
struct OfferCase {
    std::optional<int> stored;
    int offered;
    bool beaten;
    std::optional<int> after;
};

class BestTimesOfferTest : public EngineTest, public ::testing::WithParamInterface<OfferCase> {};

}  // namespace

TEST_P(BestTimesOfferTest, StoredOnlyWhenBeaten) {
    const OfferCase& c = GetParam();
    if (c.stored) PrefsStore::SetInt("BestTime_3", *c.stored);
    PrefsStore::SetInt("BestTime_4", 1000);
    EXPECT_EQ(BestTimes::Offer(3, c.offered), c.beaten);
    EXPECT_EQ(BestTimes::Get(3), c.after);
    // Each level keeps its own best.
    EXPECT_EQ(PrefsStore::GetInt("BestTime_4"), 1000);
}

// A tie doesn't beat the stored time, and an offered 0 is refused even when nothing is stored.
INSTANTIATE_TEST_SUITE_P(Offers, BestTimesOfferTest,
                         ::testing::Values(OfferCase{std::nullopt, 2345, true, 2345},
                                           OfferCase{3000, 2345, true, 2345},
                                           OfferCase{2000, 2345, false, 2000},
                                           OfferCase{2345, 2345, false, 2345},
                                           // A stored 0 is no time, so any run beats it.
                                           OfferCase{0, 2345, true, 2345},
                                           OfferCase{std::nullopt, 0, false, std::nullopt}));

// 8345 hundredths are 83.45 seconds, so 01:23.45; an hour stays 60 minutes. 23.416667 seconds make
// 2341.67 hundredths, rounded to 2342. Negative or far too large input becomes 0.
TEST(BestTimesTest, TimesReadAsMinutesSecondsAndHundredths) {
    EXPECT_EQ(BestTimes::Key(12), "BestTime_12");
    EXPECT_EQ(BestTimes::Format(0), "00:00.00");
    EXPECT_EQ(BestTimes::Format(8345), "01:23.45");
    EXPECT_EQ(BestTimes::Format(5), "00:00.05");
    EXPECT_EQ(BestTimes::Format(360000), "60:00.00");
    EXPECT_EQ(BestTimes::ToHundredths(23.416667), 2342);
    EXPECT_EQ(BestTimes::ToHundredths(-1.0), 0);
    EXPECT_EQ(BestTimes::ToHundredths(1e12), 0);
}
