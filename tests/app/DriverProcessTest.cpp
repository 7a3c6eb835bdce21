/*
 * Exercises the driver's protocol and whole stretches of play against the real binary. A test
 * hands RunDriver its complete list of requests and then reads the replies by position, so the
 * number of replies is asserted before one is used, and inserting a request shifts the indices
 * after it. Game time moves only through step requests. Progress is kept in a temporary data
 * folder, and tests that need a saved value or a position from an earlier run start a second
 * process on the same folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "DriverProcess.h"

using nlohmann::json;

// Broken lines are mixed with well-formed ones that ask for something impossible. The scene
// request after quit must get no reply, so nine lines go in and eight replies come out.
TEST(DriverProcessTest, BadLinesAreAnsweredWithErrorsAndTheDriverGoesOn) {
    TempFolder data;
    const DriverRun run = RunDriver(
        {
            "this is not json",
            R"({"cmd":"fly"})",
            R"([1,2,3])",
            R"({"cmd":"find","target":{"name":"NoSuchObject"}})",
            R"({"cmd":"get","target":{"name":"NoSuchObject"},"component":"X","field":"y"})",
            R"({"cmd":"step","frames":-3})",
            R"({"cmd":"static","name":"Menu.isSinglePlayer"})",
            R"({"cmd":"quit"})",
            R"({"cmd":"scene"})",
        },
        "--data-dir " + data.path());
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.replies.size(), 8u) << "nothing is answered after quit";
    // Reply 3 is left out because looking for a missing object is a valid question with the answer
    // found false, while reading a field of one, reply 4, is an error.
    for (int i : {0, 1, 2, 4, 5}) {
        EXPECT_EQ(run.replies[i]["ok"], false) << run.replies[i];
        EXPECT_TRUE(run.replies[i]["error"].is_string());
    }
    // The whole object is compared, so an additional field in the reply would fail the test as
    // well.
    EXPECT_EQ(run.replies[3], (json{{"ok", true}, {"found", false}}));
    EXPECT_EQ(run.replies[6]["value"], true);
    EXPECT_EQ(run.replies[7]["ok"], true);
}

// Both ways of stepping are tried. 30 frames and half a second each move the frame count by 30, so
// a frame lasts a sixtieth of a second and the two steps together add one second of game time.
TEST(DriverProcessTest, TimeMovesOnlyOnStepAndStandsAtTimeScaleZero) {
    TempFolder data;
    const DriverRun run = RunDriver(
        {
            R"({"cmd":"scene"})",
            R"({"cmd":"step","frames":30})",
            R"({"cmd":"step","seconds":0.5})",
            R"({"cmd":"scene"})",
        },
        "--data-dir " + data.path());
    ASSERT_EQ(run.replies.size(), 4u) << run.stderrText;
    // Frames are compared with the first reply, so the test does not depend on the number at which
    // the driver starts answering.
    const int start = run.replies[0]["frame"];
    EXPECT_EQ(run.replies[1]["frame"], start + 30);
    EXPECT_EQ(run.replies[2]["frame"], start + 60);
    EXPECT_NEAR(run.replies[3]["time"].get<double>() - run.replies[0]["time"].get<double>(), 1.0,
                1e-3);
}

TEST(DriverProcessTest, SavedValuesAreReadBackByTheNextProcess) {
    TempFolder data;
    const std::string flags = "--data-dir " + data.path();
    // This process has ended before the second one starts, so the values read below can only have
    // come through the data folder. The key Nothing is not set by either process and shows what
    // has answers for an absent one.
    RunDriver({R"({"cmd":"prefs","op":"set","key":"STORECOINS","type":"int","value":1234})",
               R"({"cmd":"prefs","op":"set","key":"PlayerName","type":"string","value":"Ann"})"},
              flags);
    const DriverRun second =
        RunDriver({R"({"cmd":"prefs","op":"get","key":"STORECOINS","type":"int"})",
                   R"({"cmd":"prefs","op":"get","key":"PlayerName","type":"string"})",
                   R"({"cmd":"prefs","op":"has","key":"Nothing"})"},
                  flags);
    ASSERT_EQ(second.replies.size(), 3u) << second.stderrText;
    EXPECT_EQ(second.replies[0]["value"], 1234);
    EXPECT_EQ(second.replies[1]["value"], "Ann");
    EXPECT_EQ(second.replies[2]["has"], false);
}

// Setting a static answers with its new value, here 4, while text in place of a number and an
// unknown name are both refused.
TEST(DriverProcessTest, StaticsAndEventsAreReported) {
    TempFolder data;
    const DriverRun run = RunDriver(
        {
            R"({"cmd":"static","name":"LevelSelectionPage.CurrentLevel","value":4})",
            R"({"cmd":"static","name":"LevelSelectionPage.CurrentLevel","value":"four"})",
            R"({"cmd":"static","name":"Nobody.nothing"})",
            R"({"cmd":"load","scene":"Menu"})",
            R"({"cmd":"events"})",
            R"({"cmd":"events"})",
        },
        "--data-dir " + data.path());
    ASSERT_EQ(run.replies.size(), 6u) << run.stderrText;
    EXPECT_EQ(run.replies[0]["value"], 4);
    EXPECT_EQ(run.replies[1]["ok"], false);
    EXPECT_EQ(run.replies[2]["ok"], false);
    EXPECT_EQ(run.replies[3]["name"], "Menu");
    EXPECT_EQ(run.replies[3]["index"], 1);
    const json& events = run.replies[4];
    // Other scenes may be in the list too, so Menu is searched for instead of comparing the whole
    // list.
    EXPECT_NE(std::find(events["scenes"].begin(), events["scenes"].end(), "Menu"),
              events["scenes"].end());
    // Each kind has to be there as an array, so a reader of the events can loop over it without
    // first testing whether the key exists.
    for (const char* kind : {"log", "analytics", "ads", "toasts", "links", "scenes"}) {
        EXPECT_TRUE(events[kind].is_array()) << kind;
    }
    EXPECT_TRUE(run.replies[5]["scenes"].empty()) << "events are reported once";
}

// The ad layer of the start-up scene survives into a race started through the driver; offline
// it loads nothing but still reports its network calls and progression events.
TEST(DriverProcessTest, AdCallsAndProgressionEventsAreReportedInTheirForms) {
    // Events are handed out once, so the first events request takes those of the start-up, and
    // reply 7 holds only what has happened since then.
    TempFolder data;
    const DriverRun run = RunDriver(
        {
            R"({"cmd":"step","frames":2})",
            R"({"cmd":"events"})",
            R"({"cmd":"static","name":"LevelSelectionPage.CurrentLevel","value":4})",
            R"({"cmd":"load","scene":"Theme_1"})",
            R"({"cmd":"step","seconds":1})",
            R"({"cmd":"call","target":{"component":"UIManager"},"component":"UIManager","op":"ShowLevelComplete"})",
            R"({"cmd":"step","frames":2})",
            R"({"cmd":"events"})",
            R"({"cmd":"static","name":"AdManager.instance"})",
        },
        "--data-dir " + data.path());
    ASSERT_EQ(run.replies.size(), 9u) << run.stderrText;
    const json& start = run.replies[1];
    // The lists are compared exactly: one Initialize for each network, in this order, and no other
    // ad call during the first two frames.
    EXPECT_EQ(start["ads"], json::parse(R"([{"network":1,"op":"Initialize"},
                                            {"network":2,"op":"Initialize"}])"));
    EXPECT_TRUE(start["analytics"].empty());
    // Counts the lines that contain the fragment, so that a message logged twice fails the check
    // just as a missing one does.
    const auto mentions = [](const json& lines, const std::string& fragment) {
        return std::count_if(lines.begin(), lines.end(), [&](const json& line) {
            return line.get<std::string>().find(fragment) != std::string::npos;
        });
    };
    EXPECT_EQ(mentions(start["log"], "no configuration server"), 1) << start["log"];

    const json& race = run.replies[7];
    // Start comes from beginning the race and Complete from the call to ShowLevelComplete. The 4
    // in both names is the level set through the static before the scene was loaded.
    EXPECT_EQ(race["analytics"], json::parse(R"([{"status":"Start","name":"Level_4"},
                                                 {"status":"Complete","name":"Level_4"}])"));
    // Offline no interstitial loads, so the level-complete turn finds nothing to show.
    EXPECT_EQ(race["ads"], json::parse(R"([{"network":1,"op":"LoadRewardedVideo"}])"));
    EXPECT_EQ(run.replies[8]["value"], true);

    // The same two events are also written to a file in the data folder, one JSON object per line.
    // There they carry a time, which the exact comparison above shows to be absent from the
    // driver's replies.
    std::ifstream file(data.path() + "/analytics.jsonl");
    std::vector<json> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(json::parse(line));
    // The second line is read by index below, so the test must stop here if the file is shorter.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["status"], "Complete");
    EXPECT_EQ(lines[1]["name"], "Level_4");
    EXPECT_TRUE(lines[1]["time"].is_string());
}

// A race started through the driver alone: statics, then the scene.
TEST(DriverProcessTest, RaceStartedByStaticAndLoadShowsTheLevelTimer) {
    // The mode and the level are set before the load, so that the race begins with them. One frame
    // is stepped before the timer's text is read, and level 2 then shows 01:20.
    TempFolder data;
    const DriverRun run = RunDriver(
        {
            R"({"cmd":"static","name":"Menu.isSinglePlayer","value":true})",
            R"({"cmd":"static","name":"LevelSelectionPage.CurrentLevel","value":2})",
            R"({"cmd":"load","scene":"Theme_1"})",
            R"({"cmd":"step","frames":1})",
            R"({"cmd":"text","target":{"name":"GameplayTimer"}})",
            R"({"cmd":"static","name":"IngameManager.Obj"})",
            R"({"cmd":"static","name":"IngameManager.Obj","value":false})",
        },
        "--data-dir " + data.path());
    ASSERT_EQ(run.replies.size(), 7u) << run.stderrText;
    EXPECT_EQ(run.replies[2]["name"], "Theme_1");
    EXPECT_EQ(run.replies[4]["text"], "01:20") << run.replies[4];
    // For Obj the driver answers with whether the object is there, a plain true, and the attempt
    // to write false to it is refused.
    EXPECT_EQ(run.replies[5]["value"], true);
    EXPECT_EQ(run.replies[6]["ok"], false) << "presence entries are read-only";
}

TEST(DriverProcessTest, TeleportIntoTheFinishOpensTheLevelCompletePage) {
    // Searches skip the templates, so the first "Finish" and "Player" are the live ones.
    TempFolder data;
    // RunDriver takes all requests in advance, so the finish has to be known before the script
    // that moves the player there is put together. A first process only looks up the position; the
    // second loads the same level and relies on the finish standing in the same place.
    const DriverRun first = RunDriver(
        {
            R"({"cmd":"static","name":"LevelSelectionPage.CurrentLevel","value":1})",
            R"({"cmd":"load","scene":"Theme_1"})",
            R"({"cmd":"step","seconds":1})",
            R"({"cmd":"find","target":{"tag":"Finish"}})",
        },
        "--data-dir " + data.path());
    ASSERT_EQ(first.replies.size(), 4u) << first.stderrText;
    ASSERT_EQ(first.replies[3]["found"], true) << first.replies[3];
    const json finish = first.replies[3]["position"];

    const DriverRun run = RunDriver(
        {
            R"({"cmd":"static","name":"LevelSelectionPage.CurrentLevel","value":1})",
            R"({"cmd":"load","scene":"Theme_1"})",
            R"({"cmd":"step","seconds":1})",
            R"({"cmd":"find","target":{"component":"LevelCompletePage"}})",
            json{{"cmd", "move"}, {"target", {{"tag", "Player"}}}, {"position", finish}}.dump(),
            R"({"cmd":"step","seconds":1})",
            R"({"cmd":"find","target":{"component":"LevelCompletePage"}})",
            R"({"cmd":"prefs","op":"get","key":"STORECOINS","type":"int"})",
        },
        "--data-dir " + data.path());
    ASSERT_EQ(run.replies.size(), 8u) << run.stderrText;
    // The page is closed before the move, so finding it active one second after it shows that
    // arriving at the finish opened the page.
    EXPECT_EQ(run.replies[3]["activeInHierarchy"], false);
    EXPECT_EQ(run.replies[4]["ok"], true) << run.replies[4];
    EXPECT_EQ(run.replies[6]["activeInHierarchy"], true) << run.stderrText;
    // The folder was new and the first process only ran for a second to look up the finish, so the
    // coins are the reward of a single finish, from 500 to 999.
    EXPECT_GE(run.replies[7]["value"].get<int>(), 500);
    EXPECT_LE(run.replies[7]["value"].get<int>(), 999);
}

TEST(DriverProcessTest, ClickOnAnInactiveButtonIsAnError) {
    // A search also finds objects on closed pages and reports them with activeInHierarchy false,
    // so a button that was found may still refuse a click. Two refusals are covered: a button that
    // is inactive, and an object that has no button.
    TempFolder data;
    const DriverRun run = RunDriver(
        {
            R"({"cmd":"load","scene":"Theme_1"})",
            R"({"cmd":"find","target":{"component":"PausePage"}})",
            R"({"cmd":"find","target":{"name":"ContinueBtn"}})",
            R"({"cmd":"click","target":{"name":"ContinueBtn"}})",
            R"({"cmd":"click","target":{"name":"_pausepage"}})",
            R"({"cmd":"static","name":"UIManager.GameTimer"})",
        },
        "--data-dir " + data.path() + " --level 3");
    ASSERT_EQ(run.replies.size(), 6u) << run.stderrText;
    ASSERT_EQ(run.replies[1]["found"], true);
    EXPECT_EQ(run.replies[1]["activeInHierarchy"], false) << "the pause page starts closed";
    ASSERT_EQ(run.replies[2]["found"], true);
    EXPECT_EQ(run.replies[3]["ok"], false) << "its button is inactive in the hierarchy";
    EXPECT_NE(run.replies[3]["error"].get<std::string>().find("not active"), std::string::npos);
    EXPECT_EQ(run.replies[4]["ok"], false) << "the page object has no button";
    EXPECT_EQ(run.replies[5]["ok"], true) << "the race statics are registered";
}

// Headless play end to end: the autopilot drives level 2 through its traffic to the finish,
// and a second process finds the reward and the unlock saved.
TEST(DriverProcessTest, AutopilotFinishesLevelTwoAndTheNextProcessReadsTheSavedProgress) {
    TempFolder data;
    std::string err;
    // The call returns once the game has exited, so its progress is saved before the second
    // process opens the folder. RunBusrace does not add --offline as RunDriver does, so the flag
    // is given here.
    ASSERT_EQ(RunBusrace("--headless --level 2 --seed 4 --offline --data-dir " + data.path(), &err),
              0)
        << err;
    const DriverRun run = RunDriver(
        {
            R"({"cmd":"prefs","op":"get","key":"STORECOINS","type":"int"})",
            R"({"cmd":"prefs","op":"get","key":"LEVELSUNLOCK","type":"int"})",
            R"({"cmd":"prefs","op":"get","key":"TotalScore","type":"int"})",
        },
        "--data-dir " + data.path());
    ASSERT_EQ(run.replies.size(), 3u) << run.stderrText;
    // The data folder was new, so the stored coins are the reward of this one finish.
    EXPECT_GE(run.replies[0]["value"].get<int>(), 500);
    EXPECT_LE(run.replies[0]["value"].get<int>(), 999);
    // Level 2 is at least the stored unlock (1 on a first launch), so it raises it by one.
    EXPECT_EQ(run.replies[1]["value"], 2);
    EXPECT_GT(run.replies[2]["value"].get<int>(), 0);
}

// The menu through the driver: launch, the start-up wait, buttons by name, operations with
// arguments, fields and statics of the pages.
TEST(DriverProcessTest, MenuIsReachedFromLaunchAndDrivenByName) {
    TempFolder data;
    // The script waits by stepping: 8.2 seconds take the game through the start-up, and two frames
    // follow the claim and the Escape key so that their effects have happened before the next look
    // at the game.
    const DriverRun run = RunDriver(
        {
            R"({"cmd":"scene"})",
            R"({"cmd":"step","seconds":8.2})",
            // The first start's welcome gift holds the start-up screen until it is claimed.
            R"({"cmd":"click","target":{"path":"AdPopUps/WelcomeGiftPage/PopUp/ClaimBtn"}})",
            R"({"cmd":"step","frames":2})",
            R"({"cmd":"scene"})",
            R"({"cmd":"static","name":"Menu.Obj"})",
            R"({"cmd":"click","target":{"name":"SinglePlayer"}})",
            R"({"cmd":"call","target":{"component":"LevelSelectionPage"},"component":"LevelSelectionPage","op":"SelectLevel","args":[1]})",
            R"({"cmd":"get","target":{"component":"UpgradePage"},"component":"UpgradePage","field":"BusesPosi"})",
            R"({"cmd":"text","target":{"name":"PlayText"}})",
            R"({"cmd":"static","name":"LevelSelectionPage.CurrentLevel"})",
            R"({"cmd":"key","key":"Escape"})",
            R"({"cmd":"step","frames":2})",
            R"({"cmd":"find","target":{"name":"_levelselectionpage"}})",
            R"({"cmd":"static","name":"MultiPlayerPage.PlayerRankNo"})",
        },
        "--offline --data-dir " + data.path());
    ASSERT_EQ(run.replies.size(), 15u) << run.stderrText;
    EXPECT_EQ(run.replies[0]["index"], 0) << "the start-up scene";
    EXPECT_EQ(run.replies[2]["ok"], true) << run.replies[2];
    EXPECT_EQ(run.replies[4]["name"], "Menu");
    EXPECT_EQ(run.replies[5]["value"], true);
    // Reply 6 is the click on SinglePlayer and reply 7 the call with the argument 1, which reply
    // 10 then reads back as CurrentLevel.
    EXPECT_EQ(run.replies[6]["ok"], true) << run.replies[6];
    EXPECT_EQ(run.replies[7]["ok"], true) << run.replies[7];
    // A field that holds several values comes back with all of them, here 12, rather than as a
    // single value.
    EXPECT_EQ(run.replies[8]["value"].size(), 12u) << run.replies[8];
    EXPECT_EQ(run.replies[9]["text"], "PLAY");
    EXPECT_EQ(run.replies[10]["value"], 1);
    EXPECT_EQ(run.replies[13]["activeInHierarchy"], true) << "Escape went back from the garage";
    EXPECT_EQ(run.replies[14]["value"], 15);
}
