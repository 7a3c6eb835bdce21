/*
 * Checks what decides the reported network state: offline mode comes first, then the override,
 * then the machine's own interfaces. Both switches are static and outlive a test, so the fixture
 * clears them after each one.
 */
#include "platform/net/Reachability.h"

#include <gtest/gtest.h>

#include "platform/net/OfflineMode.h"

namespace br {
namespace {

class ReachabilityTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a forced state cannot leak into the next test of the
    // process.
    void TearDown() override {
        Reachability::SetOverride(std::nullopt);
        OfflineMode::Set(false);
    }
};

TEST_F(ReachabilityTest, DesktopReportsLocalNetworkOrNothing) {
    const NetworkReachability actual = Reachability::Current();
    EXPECT_TRUE(actual == NetworkReachability::NotReachable ||
                actual == NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(ReachabilityTest, OverrideReplacesTheInterfacesUntilCleared) {
    // Taken before an override is set and compared again at the end, which assumes that the
    // machine's network does not change in between.
    const NetworkReachability actual = Reachability::Current();
    for (const NetworkReachability forced :
         {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
          NetworkReachability::ReachableViaLocalAreaNetwork}) {
        Reachability::SetOverride(forced);
        EXPECT_EQ(Reachability::Current(), forced);
        EXPECT_EQ(Reachability::IsReachable(), forced != NetworkReachability::NotReachable);
    }
    Reachability::SetOverride(std::nullopt);
    EXPECT_EQ(Reachability::Current(), actual);
}

TEST_F(ReachabilityTest, OfflineModeWinsOverTheOverride) {
    Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    OfflineMode::Set(true);
    EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
    EXPECT_FALSE(Reachability::IsReachable());
    // Offline mode hides the override without clearing it, so the forced value shows again
    // afterwards.
    OfflineMode::Set(false);
    EXPECT_EQ(Reachability::Current(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
}  // namespace br
