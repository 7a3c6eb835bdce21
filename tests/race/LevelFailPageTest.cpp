/*
 * Runs a race into failure and checks the page that follows: its reason line, the report and
 * jingle it gives, and where its two buttons lead. Statics such as the level and the mode go in
 * before BuildRace(), one Step() lets Start run, and only then is the level failed. Scene changes
 * are read after a further Step().
 */
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"
#include "race/CheckTrigger.h"
#include "race/IngamQuitPage.h"
#include "race/IngameManager.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"
#include "race/RaceHooks.h"
#include "race/UIManager.h"
#include "state/LoadingPage.h"
#include "state/StoreManager.h"

using namespace br;

using LevelFailPageTest = RaceFixture;

// The page says why the level failed, whichever way it did; a fail without a reason shows
// no line.
TEST_F(LevelFailPageTest, SaysWhyTheLevelFailed) {
    enum class Way { FailZone, EmptyHealth, OfferRunOut, Quit, NoReason };
    struct Case {
        Way way;
        const char* line;  // null: no line
    };
    for (const Case& c :
         {Case{Way::FailZone, "Out of the road"}, Case{Way::EmptyHealth, "The bus is wrecked"},
          Case{Way::OfferRunOut, "Time is up"}, Case{Way::Quit, "You quit"},
          Case{Way::NoReason, nullptr}}) {
        // A failing case is traced by its number, from 0 for FailZone to 4 for NoReason.
        SCOPED_TRACE(static_cast<int>(c.way));
        // Rebuilding the fixture gives each case a new scene, so a page or reason left by the
        // previous case can't satisfy this one. The framework's own TearDown pairs with the last
        // SetUp.
        TearDown();
        SetUp();
        LevelSelectionPage::CurrentLevel = 3;
        BuildRace();
        Step();
        switch (c.way) {
            case Way::FailZone: {
                GameObject* zone = GameObject::Create("FailCube");
                zone->SetTag("FailCube");
                zone->transform()->SetPosition(Vector3(0.0f, 1.0f, 50.0f));
                auto* box = zone->AddComponent<BoxCollider>();
                box->size = Vector3(30.0f, 10.0f, 4.0f);
                box->isTrigger = true;
                zone->AddComponent<CheckTrigger>();
                StepSeconds(0.2f);
                // The zone spans z 48 to 52, and the 10-long bus centred at 50 spans 45 to 55, so
                // they overlap at once.
                Teleport(Bus(), Vector3(0.0f, 1.6f, 50.0f));
                StepSeconds(0.2f);
                break;
            }
            case Way::EmptyHealth:
                level->DamageAmount = 0.0f;
                level->CheckDamag(0.0f);
                break;
            case Way::OfferRunOut:
                // Half a second is left on the clock, so the ten seconds stepped leave about 9.5
                // for the unanswered offer to lapse.
                UIManager::GameTimer = 0.5f;
                StepSeconds(10.0f);
                break;
            case Way::Quit:
                ui->ShowQuitPage();
                quit->YesClick();
                break;
            case Way::NoReason:
                ui->ShowLevelFail();
                break;
        }
        ASSERT_TRUE(fail->gameObject()->activeSelf());
        EXPECT_EQ(failReasonText->gameObject()->activeSelf(), c.line != nullptr);
        if (c.line) {
            EXPECT_EQ(failReasonText->text, c.line);
        }
    }
}

TEST_F(LevelFailPageTest, ReportsLevelOneAndSavesNothing) {
    StoreManager::SET_COINS(300);
    PrefsStore::SetInt("LEVELSUNLOCK", 9);
    // Level 9 differs from the reported 1, so the report can't have come from CurrentLevel.
    LevelSelectionPage::CurrentLevel = 9;
    BuildRace();
    Step();
    ui->ShowLevelFail();
    EXPECT_TRUE(fail->gameObject()->activeSelf());
    EXPECT_FALSE(Bus()->activeSelf());
    EXPECT_EQ(failJingles, 1);
    EXPECT_EQ(reports.back(), (PageReport{RaceHooks::LF, 1, 0}));
    EXPECT_EQ(StoreManager::GET_COINS(), 300);
    EXPECT_EQ(PrefsStore::GetInt("LEVELSUNLOCK"), 9);
}

TEST_F(LevelFailPageTest, NextAfterARaceOpensTheMultiplayerPage) {
    Menu::isSinglePlayer = false;
    BuildRace();
    Step();
    ui->ShowLevelFail();
    EXPECT_FALSE(Opponent()->activeSelf());
    fail->Next();
    EXPECT_TRUE(LevelCompletePage::IsFromLevelCom);
    // Either loading display will do. The page's own one is its child, so activeInHierarchy also
    // requires the page to be open.
    EXPECT_TRUE(fail->Loading->activeInHierarchy() || loading->gameObject()->activeSelf());
    Step();
    EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(LevelFailPageTest, HomeOpensTheMainMenu) {
    BuildRace();
    Step();
    ui->ShowLevelFail();
    fail->Home();
    Step();
    EXPECT_EQ(ActiveScene(), "Menu");
    // Next ends in the same scene, so this flag is what tells the two buttons apart.
    EXPECT_FALSE(LevelCompletePage::IsFromLevelCom);
}
