// The promotion layer through the real program and its driver: the ad test flow from its menu
// to a level's end and back, with its own coin balance; the game quitting itself; and the
// links it hands over.
#include <gtest/gtest.h>

#include <string>

#include "DriverProcess.h"
#include "platform/net/Reachability.h"

using nlohmann::json;

namespace {

std::string Click(const std::string& name) {
    return R"({"cmd":"click","target":{"name":")" + name + R"("}})";
}

std::string Step(double seconds) {
    return R"({"cmd":"step","seconds":)" + std::to_string(seconds) + "}";
}

std::string Text(const std::string& name) {
    return R"({"cmd":"text","target":{"name":")" + name + R"("}})";
}

std::string Prefs(const std::string& key) {
    return R"({"cmd":"prefs","op":"get","key":")" + key + R"(","type":"int"})";
}

const std::string Scene = R"({"cmd":"scene"})";
const std::string Events = R"({"cmd":"events"})";

bool Has(const json& list, const json& item) {
    for (const json& entry : list) {
        if (entry == item) return true;
    }
    return false;
}

class PromoDriverTest : public ::testing::Test {
protected:
    json Ok(LiveDriver& game, const std::string& request) {
        const json reply = game.Request(request);
        EXPECT_EQ(reply["ok"], true) << request << " -> " << reply;
        return reply;
    }
    TempFolder data;
};

// Online, as interstitials are loaded only then; no configuration server, so the built-in
// settings apply (an interstitial on the level-complete page, videos from network one, then
// network two).
TEST_F(PromoDriverTest, TheAdTestFlowRunsFromItsMenuToALevelsEndOnItsOwnCoins) {
    if (!br::Reachability::IsReachable()) GTEST_SKIP() << "the machine has no network interface";
    LiveDriver game("--data-dir " + data.path() + " --scene MenuSample --seed 3",
                    /*asNobody=*/false, /*online=*/true);
    const auto ok = [&](const std::string& request) { return Ok(game, request); };
    EXPECT_EQ(ok(Scene)["name"], "MenuSample");
    ok(Step(0.05));
    EXPECT_EQ(ok(Text("CoinsTxt"))["text"], "Coins:100");
    ok(Step(2.1));
    json events = ok(Events);
    EXPECT_TRUE(Has(events["analytics"], {{"status", "Start"}, {"name", "Menu"}}));
    EXPECT_EQ(ok(Text("SessionCount"))["text"], "SessionCount=1");

    // Level selection: it reports itself and adds to the test balance only.
    ok(Click("PlayClick"));
    ok(Step(0.1));
    EXPECT_EQ(ok(Scene)["name"], "LevelSelectionSample");
    ok(Click("AddCoins_500"));
    EXPECT_EQ(ok(Text("CoinsTxt"))["text"], "Coins:600");
    ok(Click("LevelClick_2"));
    ok(Step(0.1));
    EXPECT_EQ(ok(Scene)["name"], "UpgradeSample");
    EXPECT_EQ(ok(Text("CoinsTxt"))["text"], "Coins:600");
    ok(Click("CarClick"));
    ok(Step(0.1));
    EXPECT_EQ(ok(Scene)["name"], "InGameSample");
    events = ok(Events);
    EXPECT_TRUE(Has(events["analytics"], {{"status", "Start"}, {"name", "LvlSelection"}}));
    EXPECT_TRUE(Has(events["analytics"], {{"status", "Start"}, {"name", "Upgrade"}}));
    EXPECT_TRUE(Has(events["analytics"], {{"status", "Start"}, {"name", "Level_2"}}));
    EXPECT_TRUE(Has(events["ads"], {{"network", 1}, {"op", "LoadInterstitial"}}));
    EXPECT_EQ(ok(Text("LvlNo"))["text"], "Level2");

    // The result buttons wait 3 s; then the level-complete page and its interstitial.
    EXPECT_EQ(game.Request(Click("LCClick"))["ok"], false);
    ok(Step(3.1));
    ok(Click("LCClick"));
    EXPECT_EQ(ok(Text("CoinsTxt"))["text"], "Reward:1000");
    ok(Step(4.0));
    events = ok(Events);
    EXPECT_TRUE(Has(events["analytics"], {{"status", "Complete"}, {"name", "Level_2"}}));
    EXPECT_TRUE(Has(events["ads"], {{"network", 1}, {"op", "ShowInterstitial"}}));
    EXPECT_TRUE(Has(events["ads"], {{"network", 1}, {"op", "DestroyInterstitial"}}));

    // The reward doubled by a rewarded video watched to its end.
    ok(Click("WatchVideoDoubleReward"));
    ok(Step(7.0));
    EXPECT_EQ(ok(Text("CoinsTxt"))["text"], "Reward:2000");

    // Back on the test menu, a video pays 1000 onto the test balance and the pop-up says so.
    ok(Click("Close"));
    ok(Step(0.1));
    EXPECT_EQ(ok(Scene)["name"], "MenuSample");
    ok(Click("WatchVideo"));
    ok(Step(7.0));
    EXPECT_EQ(ok(Text("RewardDesc"))["text"], "1000");
    EXPECT_EQ(ok(Text("Desc"))["text"], "Thank you for Watching!");
    EXPECT_EQ(ok(Text("CoinsTxt"))["text"], "Coins:1600");
    EXPECT_EQ(ok(Prefs("MyCoins"))["value"], 1600);
    // None of it is the player's.
    EXPECT_EQ(ok(Prefs("STORECOINS"))["value"], 0);
    ok(R"({"cmd":"quit"})");
    EXPECT_EQ(game.Finish(), 0);
}

TEST_F(PromoDriverTest, LinksReachTheEventsCheckedAndNothingIsStarted) {
    LiveDriver game("--data-dir " + data.path() + " --scene Menu");
    const auto ok = [&](const std::string& request) { return Ok(game, request); };
    ok(Step(0.5));
    ok(Events);
    const auto call = [&](const std::string& component, const std::string& op, const json& args) {
        return ok(json{
            {"cmd", "call"},
            {"target", {{"component", component}}},
            {"component", component},
            {"op", op},
            {"args",
             args}}.dump());
    };
    call("AdManager", "FBLike", {0});
    call("WebViewController", "OpenLink", {"com.other.game"});
    call("WebViewController", "OpenLink", {"x; rm -rf ~"});
    call("WebViewController", "ShowMoreGames", json::array());
    const json events = ok(Events);
    EXPECT_EQ(events["links"],
              json::array({"https://example.com/busrace/facebook",
                           "https://play.google.com/store/apps/details?id=com.other.game",
                           "https://play.google.com/store/apps/details?id=com.example.busrace"}));
    bool refused = false;
    for (const json& line : events["log"])
        refused = refused || line.get<std::string>().find("link refused") != std::string::npos;
    EXPECT_TRUE(refused);
    ok(R"({"cmd":"quit"})");
    EXPECT_EQ(game.Finish(), 0);
}

// "Yes" on the exit confirmation ends the program as "quit" does.
TEST_F(PromoDriverTest, TheExitConfirmationsYesEndsTheProgram) {
    LiveDriver game("--data-dir " + data.path() + " --scene Menu");
    const auto ok = [&](const std::string& request) { return Ok(game, request); };
    ok(Step(0.5));
    ok(R"({"cmd":"key","key":"Escape"})");
    ok(Step(0.1));
    EXPECT_EQ(ok(R"({"cmd":"find","target":{"name":"ExitInNoNet"}})")["activeInHierarchy"], true);
    ok(Click("NoBtn"));
    EXPECT_EQ(ok(R"({"cmd":"find","target":{"name":"ExitInNoNet"}})")["activeInHierarchy"], false);
    ok(R"({"cmd":"key","key":"Escape"})");
    ok(Step(1.0));
    ok(Click("YesBtn"));
    // No reply follows: the game has ended its loop by itself.
    EXPECT_TRUE(game.Request(Scene).is_null());
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
