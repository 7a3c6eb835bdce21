// Best times and the ghost switch through the real menu and race scenes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "MenuSceneFixture.h"
#include "TempDir.h"
#include "menu/GhostSetting.h"
#include "menu/LevelSelectionPage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"
#include "race/BestRunRecorder.h"
#include "race/GhostCar.h"
#include "race/GhostFile.h"
#include "race/LevelCompletePage.h"
#include "state/BestTimes.h"
#include "state/SceneNames.h"

using namespace br;

namespace {

// One starting point for the flow: what is stored for level 1 beforehand, and whether a run of a
// little over two seconds has to replace it.
struct BestCase {
    const char* name;
    // In hundredths of a second, with nullopt for nothing stored: 99999 is 999.99 s and 1 is 0.01
    // s.
    std::optional<int> storedBefore;
    bool newBest;
};

class BestTimeFlowTest : public MenuSceneFixture, public ::testing::WithParamInterface<BestCase> {
protected:
    // The best-time label of a level button while it shows; null while it is hidden.
    static const Text* ButtonBest(int level) {
        // Null covers a missing button as well as a hidden label.
        GameObject* button = Active("SelectLevel_" + std::to_string(level));
        if (!button) return nullptr;
        GameObject* label = button->transform()->Find("BestTime")->gameObject();
        return label->activeSelf() ? label->GetComponent<Text>() : nullptr;
    }

    static std::string PageBest() {
        const Text* label = LevelCompletePage::Obj->BestTime_Txt.Get();
        return label && label->gameObject()->activeInHierarchy() ? label->text : "(hidden)";
    }
};

}  // namespace

TEST_P(BestTimeFlowTest, ACompletedLevelOffersItsTimeAndBothPagesShowTheBest) {
    const BestCase& c = GetParam();
    Launch();
    // Stored before the level page opens and the race starts, so both find it.
    if (c.storedBefore) PrefsStore::SetInt("BestTime_1", *c.storedBefore);
    // A locked level shows no best, whatever is stored.
    PrefsStore::SetInt("BestTime_3", 4321);
    Click("SinglePlayer");
    Click("SelectLevel_1");
    Click("SelectBus");
    ASSERT_EQ(SceneName(), SceneNames::Race);
    runner.StepSeconds(2.0f);
    FinishRace();

    // The run took the two seconds driven and the frames to the finish.
    const int run = BestTimes::ToHundredths(BestRunRecorder::Obj->RunTime());
    // After the finish there is a best in all three cases: the run's own for None and Slower, the
    // old one for Faster.
    const int best = *BestTimes::Get(1);
    if (c.newBest) {
        // Two seconds driven give the lower bound of 200. The run time is read after the finish,
        // so it serves as an upper bound and not as an exact match.
        EXPECT_GE(best, 200);
        EXPECT_LE(best, run);
        EXPECT_EQ(PageBest(), "NEW BEST  " + BestTimes::Format(best));
    } else {
        EXPECT_EQ(best, *c.storedBefore);
        // The run's own time varies, so only the words around it and the stored best are compared.
        EXPECT_EQ(PageBest().substr(0, 5), "TIME ");
        EXPECT_NE(PageBest().find("   BEST " + BestTimes::Format(best)), std::string::npos)
            << PageBest();
    }

    Click("NextBtn");
    runner.Step(1);
    ASSERT_TRUE(IsOpen(LevelSelectionPage::Obj.Get()));
    const Text* first = ButtonBest(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "BEST " + BestTimes::Format(best));
    EXPECT_EQ(ButtonBest(2), nullptr) << "level 2 is open but has no best yet";
    EXPECT_EQ(ButtonBest(3), nullptr) << "level 3 is locked";
}

// Nothing stored and a slower time both give way to the run; a faster time stays.
INSTANTIATE_TEST_SUITE_P(Stored, BestTimeFlowTest,
                         ::testing::Values(BestCase{"None", std::nullopt, true},
                                           BestCase{"Slower", 99999, true},
                                           BestCase{"Faster", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

using BestRunFlowTest = MenuSceneFixture;

TEST_F(BestRunFlowTest, TheRaceAgainstTheOpponentKeepsNoBestTime) {
    Launch();
    Click("MultiPlayer");
    Click("SelectBus");
    // Unlike the single-player start, the bus choice does not lead straight into the race here, so
    // the scene is checked only after this wait.
    runner.StepSeconds(4.6f);
    ASSERT_EQ(SceneName(), SceneNames::Race);
    FinishRace();
    EXPECT_EQ(BestTimes::Get(LevelSelectionPage::CurrentLevel), std::nullopt);
    EXPECT_FALSE(LevelCompletePage::Obj->BestTime_Txt->gameObject()->activeSelf());
    EXPECT_EQ(BestRunRecorder::Obj->Ghost.Get(), nullptr);
}

TEST_F(BestRunFlowTest, TheSettingsSwitchTurnsTheGhostOffAndBackOn) {
    // The namespace is spelled out because br::testing and the test framework's ::testing are both
    // visible here. The folder is declared before the guard below, so it outlives it: the guard
    // unsets the path first. The guard's pointer only has to be non-null, or its deleter would not
    // run.
    br::testing::TempDir dir;
    GhostFile::SetFolder(dir.Path());
    // Ghost files stay off for the tests after this one, however it ends.
    const std::unique_ptr<void, void (*)(void*)> off(&dir, [](void*) { GhostFile::SetFolder({}); });
    // Twenty default samples stand for an earlier run of level 1, so a ghost is available without
    // driving one.
    GhostRecording recording;
    recording.level = 1;
    recording.samples.resize(20);
    std::string error;
    ASSERT_TRUE(GhostFile::Save(GhostFile::PathFor(1), recording, error)) << error;

    Launch();
    Click("OpenSettingPage");
    // Looks the label up anew at each call. Its text names what the next press does, so HIDE GHOST
    // means the ghost is on.
    const auto label = [] { return Active("GhostText")->GetComponent<Text>()->text; };
    EXPECT_EQ(label(), "HIDE GHOST");
    Click("OnGhostClick");
    EXPECT_EQ(PrefsStore::GetString("ShowGhost"), "false");
    EXPECT_EQ(label(), "SHOW GHOST");
    Click("Close");

    Click("SinglePlayer");
    Click("SelectLevel_1");
    Click("SelectBus");
    runner.Step(5);
    const GhostCar* ghost = BestRunRecorder::Obj->Ghost.Get();
    // The switch hides the ghost but does not keep it from being created, so the object must exist
    // and be inactive.
    ASSERT_NE(ghost, nullptr);
    EXPECT_FALSE(ghost->gameObject()->activeSelf());

    // Switched back on, the next start of the level shows it.
    GhostSetting::Set(true);
    LevelCompletePage::Obj->Retry();
    runner.Step(5);
    // Retry starts the level anew, so the ghost is fetched again through the recorder; the pointer
    // above belongs to the earlier start.
    EXPECT_TRUE(BestRunRecorder::Obj->Ghost->gameObject()->activeSelf());
}
