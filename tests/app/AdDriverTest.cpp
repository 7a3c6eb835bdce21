// A first start played through the driver against a configuration server on 127.0.0.1: the
// welcome gift, the menu, level 1 (a gift level) completed with its interstitial, the gift box
// and its video, the double of the gift and of the level's coins; the balance ends up exactly
// as high as the amounts the pages announced.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "DriverProcess.h"
#include "TestHttpServer.h"
#include "platform/net/Reachability.h"

using nlohmann::json;

namespace {

constexpr const char* Common = R"(<?xml version="1.0" encoding="utf-8"?>
<GameData>
  <PopUpLvls RateInLvls="9" ShareInLvls="9" GiftInLvls="1" GiftCoins="500"/>
  <Coins RateCoins="0" ShareCoins="0"/>
  <AdType RotationType="1" RotationRewardType="1"/>
  <Desc RateDesc="Rate us" ShareDesc="Share us"/>
  <Addelay lcaddelay="0" lfaddelay="0" prelfdelay="0" upldelay="0" Addelay="60"/>
  <shareLink urlFB="https://example.com/busrace"/>
  <AdIn pages="1_0_0_4_0_6"/>
</GameData>
)";

std::string Click(const std::string& path) {
    return R"({"cmd":"click","target":{"path":")" + path + R"("}})";
}

std::string Step(double seconds) {
    return R"({"cmd":"step","seconds":)" + std::to_string(seconds) + "}";
}

std::string Text(const std::string& path) {
    return R"({"cmd":"text","target":{"path":")" + path + R"("}})";
}

std::string Active(const std::string& name) {
    return R"({"cmd":"find","target":{"name":")" + name + R"("}})";
}

const std::string Coins = R"({"cmd":"prefs","op":"get","key":"STORECOINS","type":"int"})";
const std::string CoinsPopUp = "AdPopUps/CoinsAddedPopUp";

}  // namespace

TEST(AdDriverTest, EveryCoinAnnouncedOnAFirstStartIsOnTheBalanceOnce) {
    if (!br::Reachability::IsReachable()) GTEST_SKIP() << "the machine has no network interface";
    TestHttpServer server;
    server.Serve("/allcomman.xml", Common);
    TempFolder data;
    LiveDriver game(
        "--data-dir " + data.path() + " --config-url " + server.BaseUrl() + " --seed 11",
        /*asNobody=*/false, /*online=*/true);
    const auto ok = [&](const std::string& request) {
        const json reply = game.Request(request);
        EXPECT_EQ(reply["ok"], true) << request << " -> " << reply;
        return reply;
    };

    // The configuration arrives during the start-up screen, under the welcome gift.
    ok(R"({"cmd":"step","frames":1})");
    EXPECT_EQ(ok(Active("WelcomeGiftPage"))["activeInHierarchy"], true);
    bool applied = false;
    for (int i = 0; i < 500 && !applied; ++i) {
        ok(R"({"cmd":"step","frames":1})");
        const json gifts = ok(
            R"({"cmd":"get","target":{"name":"AdManager"},"component":"AdManager","field":"GiftPopInLevels"})");
        applied = gifts["value"] == json::array({1});
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(applied);
    ok(Click("AdPopUps/WelcomeGiftPage/PopUp/ClaimBtn"));
    const int welcome = ok(Coins)["value"];
    EXPECT_EQ(welcome, 500);

    // The menu after the start-up wait, then level 1 from the level selection.
    ok(Step(8.5));
    ASSERT_EQ(ok(R"({"cmd":"scene"})")["name"], "Menu");
    ok(Click("Canvas/_menu/SinglePlayer"));
    ok(R"({"cmd":"click","target":{"name":"SelectLevel_1"}})");
    ok(R"({"cmd":"click","target":{"name":"SelectBus"}})");
    ok(R"({"cmd":"step","frames":2})");
    ASSERT_EQ(ok(R"({"cmd":"scene"})")["name"], "Theme_1");
    ok(Step(2.0));
    ok(R"({"cmd":"events"})");

    // Into the finish: the page pays its coins and the interstitial covers it, the race
    // standing still, until the viewer closes it; then the gift box.
    const json finish = ok(R"({"cmd":"find","target":{"tag":"Finish"}})");
    ok(R"({"cmd":"move","target":{"tag":"Player"},"position":)" + finish["position"].dump() + "}");
    ok(Step(0.5));
    const int level =
        std::stoi(ok(Text("Canvas/_levelComplete/Box/CoinsEarn_Txt"))["text"].get<std::string>());
    EXPECT_EQ(ok(Coins)["value"], welcome + level);
    EXPECT_EQ(ok(R"({"cmd":"scene"})")["timeScale"], 0.0);
    ok(Step(3.0));
    const json shown = ok(R"({"cmd":"events"})");
    EXPECT_NE(shown["ads"].dump().find(R"({"network":1,"op":"ShowInterstitial"})"),
              std::string::npos)
        << shown["ads"];
    EXPECT_NE(shown["ads"].dump().find(R"({"network":1,"op":"DestroyInterstitial"})"),
              std::string::npos);
    EXPECT_EQ(ok(R"({"cmd":"scene"})")["timeScale"], 1.0);
    EXPECT_EQ(ok(Active("GiftBoxPopUp"))["activeInHierarchy"], true);

    // The gift for a watched video, announced and credited.
    ok(Click("AdPopUps/GiftBoxPopUp/PopUp/ContinueBtn"));
    ok(Step(6.5));
    EXPECT_EQ(ok(Active("CoinsAddedPopUp"))["activeInHierarchy"], true);
    const int gift =
        std::stoi(ok(Text(CoinsPopUp + "/PopUp/RewardDesc"))["text"].get<std::string>());
    EXPECT_GE(gift, 600);
    EXPECT_LE(gift, 1400);
    EXPECT_EQ(gift % 100, 0);
    EXPECT_EQ(ok(Text(CoinsPopUp + "/PopUp/Desc"))["text"], "Congratulations! Claim your gift.");
    EXPECT_EQ(ok(Coins)["value"], welcome + level + gift);

    // Doubled by a second video: the pop-up shows twice the gift, the toast names the amount
    // of the double-coins setting.
    ok(Step(3.0));
    ok(Click(CoinsPopUp + "/PopUp/Claim2XBtn"));
    ok(Step(6.2));
    EXPECT_EQ(ok(Text(CoinsPopUp + "/PopUp/RewardDesc"))["text"], std::to_string(2 * gift));
    ok(Step(1.0));
    EXPECT_EQ(ok(Active("CoinsAddedPopUp"))["activeInHierarchy"], false);
    const json doubled = ok(R"({"cmd":"events"})");
    EXPECT_EQ(doubled["toasts"], json::array({"500 coins added successfully"}));

    // The level's coins doubled by the page's own video.
    ok(Click("Canvas/_levelComplete/Box/WatchVideoBtn"));
    ok(Step(6.5));
    EXPECT_EQ(ok(Text("Canvas/_levelComplete/Box/CoinsEarn_Txt"))["text"],
              std::to_string(2 * level));
    EXPECT_EQ(ok(R"({"cmd":"find","target":{"path":"Canvas/_levelComplete/Box/WatchVideoBtn"}})")
                  ["activeInHierarchy"],
              false);

    EXPECT_EQ(ok(Coins)["value"], welcome + 2 * level + 2 * gift);
    EXPECT_EQ(game.Finish(), 0);
}

// --ads reaches the networks' fields, and with nothing to show anywhere a rewarded video ends
// in the toast and nothing else.
TEST(AdDriverTest, LaunchSettingsMakeEveryNetworkComeUpEmpty) {
    TempFolder data;
    const DriverRun run = RunDriver(
        {
            R"({"cmd":"step","frames":2})",
            R"({"cmd":"get","target":{"name":"AdNetworkOne"},"component":"AdNetworkOne","field":"LoadSucceeds"})",
            R"({"cmd":"get","target":{"name":"AdNetworkOne"},"component":"AdNetworkOne","field":"LoadLatency"})",
            R"({"cmd":"get","target":{"name":"AdNetworkTwo"},"component":"AdNetworkTwo","field":"ShowResult"})",
            R"({"cmd":"get","target":{"name":"AdNetworkTwo"},"component":"AdNetworkTwo","field":"Viewer"})",
            R"({"cmd":"call","target":{"name":"AdManager"},"component":"AdManager","op":"RequestRewardVideo"})",
            R"({"cmd":"step","seconds":2})",
            R"({"cmd":"events"})",
            R"({"cmd":"call","target":{"name":"AdManager"},"component":"AdManager","op":"ShowRewardVideo","args":[1000,1]})",
            R"({"cmd":"step","seconds":1})",
            R"({"cmd":"call","target":{"name":"AdManager"},"component":"AdManager","op":"ShowRewardVideo","args":[1000,1]})",
            R"({"cmd":"step","seconds":1})",
            R"({"cmd":"events"})",
            R"({"cmd":"prefs","op":"get","key":"STORECOINS","type":"int"})",
        },
        "--data-dir " + data.path() +
            " --ads one.LoadSucceeds=false,one.LoadLatency=0.5,two.ShowResult=Failed");
    ASSERT_EQ(run.replies.size(), 14u) << run.stderrText;
    EXPECT_EQ(run.replies[1]["value"], false);
    EXPECT_EQ(run.replies[2]["value"], 0.5);
    EXPECT_EQ(run.replies[3]["value"], 0) << "Failed";
    EXPECT_EQ(run.replies[4]["value"], 0) << "headless, the viewer closes ads itself";
    // Both networks start; the failed load gets its one automatic reload.
    EXPECT_EQ(run.replies[7]["ads"], json::parse(R"([{"network":1,"op":"Initialize"},
                                                     {"network":2,"op":"Initialize"},
                                                     {"network":1,"op":"LoadRewardedVideo"},
                                                     {"network":1,"op":"LoadRewardedVideo"}])"));
    // The first video turn is network one's, empty, with network two allowed to stand in (it
    // fails too, and nothing is loaded to fall back on); the second turn is network two's own.
    const json& shown = run.replies[12];
    EXPECT_EQ(shown["ads"], json::parse(R"([{"network":2,"op":"Show","placement":"rewardedVideo"},
                                            {"network":2,"op":"Show","placement":"rewardedVideo"}])"));
    EXPECT_EQ(shown["toasts"],
              json::array({"Sorry videos not available ", "Sorry videos not available "}));
    EXPECT_EQ(run.replies[13]["value"], 0);
}
