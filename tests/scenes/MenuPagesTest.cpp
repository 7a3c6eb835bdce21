// The rules of each menu page, on the real menu scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "menu/FullScreenController.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/MenuManager.h"
#include "menu/MultiPlayerPage.h"
#include "menu/SelectMultiLevel.h"
#include "menu/SelectProfile.h"
#include "menu/SettingPage.h"
#include "menu/UpgradePage.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "state/MenuArrival.h"
#include "state/PrefKeys.h"
#include "state/SceneNames.h"
#include "state/StoreManager.h"

using namespace br;

namespace {

class MenuPagesTest : public MenuSceneFixture {
protected:
    static Text* Label(std::string_view name) {
        GameObject* object = Active(name);
        return object ? object->GetComponent<Text>() : nullptr;
    }
    // True only when the reference is set and the object and all its parents are active, so a
    // button on a closed page counts as hidden.
    static bool Shown(const Ref<GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    // Goes in through single player, which also settles where the garage's back button leads. The
    // balance is set once the menu is loaded and before the garage opens.
    void OpenGarage(int coins) {
        OpenMenu();
        StoreManager::SET_COINS(coins);
        Click("SinglePlayer");
        Click("SelectLevel_1");
        ASSERT_TRUE(IsOpen(UpgradePage::Obj.Get()));
    }
};

TEST_F(MenuPagesTest, ArrivalOpensThePageTheRaceHandsBackTo) {
    struct Case {
        bool fromLevelComplete;
        bool singlePlayer;
        const char* page;
    };
    for (const Case& c :
         {Case{false, true, "_menu"}, Case{false, false, "_menu"},
          Case{true, true, "_levelselectionpage"}, Case{true, false, "_selectmultilevel"}}) {
        SCOPED_TRACE(c.page);
        // Both values are static and must be set before the scene loads, because the menu picks
        // its opening page from them on arrival.
        MenuArrival::IsFromLevelCom = c.fromLevelComplete;
        Menu::isSinglePlayer = c.singlePlayer;
        OpenMenu();
        for (const char* page : {"_menu", "_levelselectionpage", "_selectmultilevel",
                                 "_upgradepage", "SelectProfile", "_multiplayerpage"}) {
            // Compares every listed page with the expected one, so a second page left open fails
            // the case just as a missing one does.
            EXPECT_EQ(Active(page) != nullptr, std::string(page) == c.page) << page;
        }
    }
}

TEST_F(MenuPagesTest, ModePageOpensOverTheMainMenuAndBackClosesIt) {
    OpenMenu();
    MenuManager::Obj->ShowMultiLevel();
    EXPECT_TRUE(IsOpen(Menu::Obj.Get())) << "the main menu stays open beneath";
    EXPECT_NE(Active("_selectmultilevel"), nullptr);
    EXPECT_FALSE(Menu::isSinglePlayer);
    Click("Back");
    EXPECT_EQ(Active("_selectmultilevel"), nullptr);
    EXPECT_TRUE(IsOpen(Menu::Obj.Get()));
}

TEST_F(MenuPagesTest, SoundButtonFlipsTheStoredSettingAndLeavesForeignValuesAlone) {
    OpenMenu();
    EXPECT_EQ(PrefsStore::GetString(StoreManager::ISPLAYING_SOUND), "true") << "created at launch";
    Click("OpenSettingPage");
    ASSERT_TRUE(IsOpen(SettingPage::Obj.Get()));
    EXPECT_TRUE(IsOpen(Menu::Obj.Get()));
    // The label names what a press will do, not the present state: it reads SOUND OFF while the
    // sound is on.
    EXPECT_EQ(SettingPage::Obj->SoundText->text, "SOUND OFF");
    Click("OnSoundClick");
    EXPECT_EQ(PrefsStore::GetString(StoreManager::ISPLAYING_SOUND), "false");
    EXPECT_EQ(SettingPage::Obj->SoundText->text, "SOUND ON");
    EXPECT_EQ(AudioListener::volume, 0.0f);
    Click("OnSoundClick");
    EXPECT_EQ(PrefsStore::GetString(StoreManager::ISPLAYING_SOUND), "true");
    EXPECT_EQ(SettingPage::Obj->SoundText->text, "SOUND OFF");
    EXPECT_EQ(AudioListener::volume, 1.0f);

    PrefsStore::SetString(StoreManager::ISPLAYING_SOUND, "maybe");
    // The volume 0.4 is neither of the two values the switch sets, so any write by the press would
    // show. A stored text other than "true" or "false" must leave setting, label and volume as
    // they are.
    AudioListener::volume = 0.4f;
    Click("OnSoundClick");
    EXPECT_EQ(PrefsStore::GetString(StoreManager::ISPLAYING_SOUND), "maybe");
    EXPECT_EQ(SettingPage::Obj->SoundText->text, "SOUND OFF");
    EXPECT_EQ(AudioListener::volume, 0.4f);
    Click("Close");
    EXPECT_FALSE(IsOpen(SettingPage::Obj.Get()));
}

TEST_F(MenuPagesTest, StoredSoundOffSilencesTheMenuAtOnce) {
    // Stored before the scene loads, as the menu applies the setting on arrival and no press
    // follows.
    PrefsStore::SetString(StoreManager::ISPLAYING_SOUND, "false");
    OpenMenu();
    EXPECT_EQ(AudioListener::volume, 0.0f);
}

TEST_F(MenuPagesTest, LevelStripShowsThePageOfTheNewestUnlockedLevel) {
    struct Case {
        int unlocked;
        float stripX;
        int firstLocked;
    };
    // With 6 levels unlocked the strip stands one page along and level 7 is the first locked. The
    // value 16 lies past the fifteen levels: nothing is locked, which firstLocked 0 stands for,
    // and the strip stays at its start.
    for (const Case& c : {Case{1, 0.0f, 2}, Case{6, -1212.0f, 7}, Case{16, 0.0f, 0}}) {
        SCOPED_TRACE(c.unlocked);
        // Drops what the case before stored, so each pass begins like a fresh install.
        PrefsStore::Close();
        PrefsStore::SetInt(StoreManager::LEVELS_UNLOCK, c.unlocked);
        OpenMenu();
        Click("SinglePlayer");
        LevelSelectionPage* page = LevelSelectionPage::Obj.Get();
        // The jump to the newest page moves LevelsParent, while the arrows slide AllLevels inside
        // it. The two offsets are separate, so each test reads its own transform.
        EXPECT_FLOAT_EQ(page->LevelsParent->transform()->localPosition().x, c.stripX);
        EXPECT_EQ(page->totallevels, 15);
        EXPECT_EQ(page->unlokedlevelcount, 0);
        for (int level = 1; level <= 15; ++level) {
            Transform* button =
                page->AllLevels->transform()->Find("SelectLevel_" + std::to_string(level));
            ASSERT_NE(button, nullptr);
            // For 6 unlocked levels this is true from 7 to 15; for firstLocked 0 the first half
            // keeps it false throughout.
            const bool locked = c.firstLocked > 0 && level >= c.firstLocked;
            EXPECT_EQ(button->Find("Level_Lock")->gameObject()->activeSelf(), locked) << level;
            // Single player shows the lock over the unlocked marker.
            EXPECT_TRUE(button->Find("Level_Unlock")->gameObject()->activeSelf()) << level;
            EXPECT_EQ(button->Find("Text")->gameObject()->GetComponent<Text>()->text,
                      "LEVEL  " + std::to_string(level));
        }
    }
}

TEST_F(MenuPagesTest, MultiplayerLevelPageHidesTheUnlockedMarkerOfLockedLevels) {
    Menu::isSinglePlayer = false;
    OpenMenu();
    LevelSelectionPage* page = LevelSelectionPage::Obj.Get();
    // Opened by a direct call, since the multiplayer button leads to the garage without passing
    // this page.
    page->Open();
    Transform* second = page->AllLevels->transform()->Find("SelectLevel_2");
    // Unlike in single player, the unlocked marker goes away when the lock shows, so exactly one
    // of the two is active here.
    EXPECT_FALSE(second->Find("Level_Unlock")->gameObject()->activeSelf());
    EXPECT_TRUE(second->Find("Level_Lock")->gameObject()->activeSelf());
}

TEST_F(MenuPagesTest, OnlyUnlockedLevelsLeadToTheGarage) {
    PrefsStore::SetInt(StoreManager::LEVELS_UNLOCK, 6);
    OpenMenu();
    Click("SinglePlayer");
    Click("SelectLevel_7");
    EXPECT_TRUE(IsOpen(LevelSelectionPage::Obj.Get()));
    // Level 2 is the value from before any choice, so it still standing shows that the press on
    // level 7 did not write it.
    EXPECT_EQ(LevelSelectionPage::CurrentLevel, 2) << "a locked level changes nothing";
    // Levels without a button (none beyond the fifteenth) are refused too.
    PrefsStore::SetInt(StoreManager::LEVELS_UNLOCK, 16);
    // With 16 stored, level 16 counts as unlocked, so its refusal has to come from the missing
    // button and not from the lock. Level 0 tests the other end of the range.
    LevelSelectionPage::Obj->SelectLevel(16);
    LevelSelectionPage::Obj->SelectLevel(0);
    EXPECT_EQ(LevelSelectionPage::CurrentLevel, 2);
    Click("SelectLevel_6");
    EXPECT_EQ(LevelSelectionPage::CurrentLevel, 6);
    EXPECT_TRUE(IsOpen(UpgradePage::Obj.Get()));
    EXPECT_FALSE(IsOpen(LevelSelectionPage::Obj.Get()));
}

TEST_F(MenuPagesTest, ArrowsSlideTheStripAndShowOnlyWhereTheyLead) {
    OpenMenu();
    Click("SinglePlayer");
    LevelSelectionPage* page = LevelSelectionPage::Obj.Get();
    // Active returns null for a hidden arrow; on the first page there is nothing to go back to.
    EXPECT_EQ(Active("PreviusLevel"), nullptr);
    Click("NextLevels");
    // The slide covers 1190 units in about half a second. An even pace would stand at -595 after
    // 0.25 s, so a value below -600 shows that the movement starts fast and slows down.
    runner.StepSeconds(0.25f);
    const float halfway = page->AllLevels->transform()->localPosition().x;
    EXPECT_LT(halfway, -600.0f) << "ease-out: most of the way after half the time";
    EXPECT_GT(halfway, -1190.0f);
    // Together with the first wait this makes 0.55 s, past the end of the slide, so the strip must
    // rest exactly on the page.
    runner.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(page->AllLevels->transform()->localPosition().x, -1190.0f);
    EXPECT_EQ(Active("NextLevels"), nullptr);
    Click("PreviusLevel");
    runner.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(page->AllLevels->transform()->localPosition().x, 0.0f);
    EXPECT_NE(Active("NextLevels"), nullptr);

    // From the third page there is no page after it.
    PrefsStore::SetInt(StoreManager::LEVELS_UNLOCK, 12);
    // Reads the stored count again without reloading the scene. Twelve unlocked levels put the
    // newest one on the third page, the last of the fifteen levels.
    page->AssignLocks();
    runner.Step(1);
    EXPECT_EQ(Active("NextLevels"), nullptr);
    EXPECT_EQ(Active("PreviusLevel"), nullptr);
}

TEST_F(MenuPagesTest, GarageFirstVisitCreatesTheOwnedStatesAndShowsPlay) {
    OpenGarage(0);
    UpgradePage* garage = UpgradePage::Obj.Get();
    // Opening the garage writes a state for each bus: the first is owned from the start, the
    // others are locked. The states are stored as text, so the spelling matters.
    EXPECT_EQ(PrefsStore::GetString(StoreManager::BikeUnlock[0]), "Unlock");
    for (std::size_t i = 1; i < StoreManager::BikeUnlock.size(); ++i)
        EXPECT_EQ(PrefsStore::GetString(StoreManager::BikeUnlock[i]), "Lock") << i;
    EXPECT_EQ(garage->PlayText->text, "PLAY");
    EXPECT_FALSE(Shown(garage->CoinImg));
    // The text is set although its object is hidden. Reading the text alone therefore does not
    // tell whether the player sees it.
    EXPECT_FALSE(garage->PlayText->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Shown(garage->PrevBtn));
    EXPECT_FALSE(Shown(garage->Share));
    EXPECT_TRUE(garage->AllBuses[0]->activeInHierarchy());
    // A detail bar shows its value as a fill between 0 and 1; the next bus has values of its own,
    // as the purchase test checks.
    EXPECT_FLOAT_EQ(garage->BusDetails[2]->fillAmount(), 0.8f);
}

TEST_F(MenuPagesTest, GaragePurchaseNeedsTheWholePrice) {
    struct Case {
        int coins;
        bool bought;
        int left;
    };
    // The two cases sit on either side of the price of 5000: the exact amount buys and leaves 0,
    // one coin less changes nothing.
    for (const Case& c : {Case{5000, true, 0}, Case{4999, false, 4999}}) {
        SCOPED_TRACE(c.coins);
        // Without this the bus bought in the first case would still be owned in the second, and
        // the button would race instead of refusing.
        PrefsStore::Close();
        OpenGarage(c.coins);
        Click("NextClick");
        UpgradePage* garage = UpgradePage::Obj.Get();
        ASSERT_EQ(garage->CurrentIndex, 1);
        EXPECT_EQ(garage->PlayText->text, "5000");
        EXPECT_TRUE(Shown(garage->CoinImg));
        EXPECT_FLOAT_EQ(garage->BusDetails[3]->fillAmount(), 0.7f);
        runner.StepSeconds(0.6f);
        Click("SelectBus");
        EXPECT_EQ(StoreManager::GET_COINS(), c.left);
        EXPECT_EQ(PrefsStore::GetString(StoreManager::BikeUnlock[1]), c.bought ? "Unlock" : "Lock");
        EXPECT_EQ(garage->PlayText->text, c.bought ? "PLAY" : "5000");
        EXPECT_EQ(SceneName(), SceneNames::Menu);
        // The garage stays open after a purchase and after a refusal alike; only pressing the
        // button for an owned bus leads on.
        EXPECT_TRUE(IsOpen(garage));
    }
}

TEST_F(MenuPagesTest, BrowsingLocksForHalfASecondAndStopsAtTheLastBus) {
    OpenGarage(0);
    UpgradePage* garage = UpgradePage::Obj.Get();
    // A press moves to the next bus and sets isclicked, which turns further presses away until
    // half a second has passed.
    Click("NextClick");
    EXPECT_TRUE(garage->isclicked);
    garage->NextClick();  // too soon: ignored
    EXPECT_EQ(garage->CurrentIndex, 1);
    EXPECT_TRUE(Shown(garage->PrevBtn));
    runner.StepSeconds(0.5f);
    EXPECT_FALSE(garage->isclicked);
    // Each bus shows alone, at its place and turned the garage's way.
    GameObject* bus = garage->AllBuses[1].Get();
    EXPECT_FALSE(garage->AllBuses[0]->activeSelf());
    // Angles read back between 0 and 360, so a turn of -142.918 degrees comes out as 360 - 142.918
    // = 217.082.
    EXPECT_NEAR(bus->transform()->eulerAngles().y, 360.0f - 142.918f, 0.01f);
    EXPECT_NEAR(glm::distance(bus->transform()->position(), garage->BusesPosi[1]), 0.0f, 1e-3f);

    // Sets the index directly to save five presses with their waits; one press from 5 then reaches
    // 6, the last bus, where the next button goes away.
    garage->CurrentIndex = 5;
    Click("NextClick");
    EXPECT_EQ(garage->CurrentIndex, 6);
    EXPECT_FALSE(Shown(garage->NextBtn));
    // Waits out the half-second lock, so that it is the end of the list and not the lock that
    // stops the next call.
    runner.StepSeconds(0.6f);
    // Called directly because the button is hidden by now and a press by name would fail the test.
    garage->NextClick();
    EXPECT_EQ(garage->CurrentIndex, 6) << "clamped to the last bus";
}

TEST_F(MenuPagesTest, GarageBackLeadsToWhereThePlayerCameFrom) {
    OpenGarage(0);
    // In single player the way back from the garage is the level page; after MultiPlayer the same
    // button leads to the main menu, since that way never passed the level page.
    Click("OpenLevelselection");
    EXPECT_TRUE(IsOpen(LevelSelectionPage::Obj.Get()));
    Click("OpenMenuPage");
    Click("MultiPlayer");
    Click("OpenLevelselection");
    EXPECT_TRUE(IsOpen(Menu::Obj.Get()));
    EXPECT_FALSE(IsOpen(LevelSelectionPage::Obj.Get()));
}

TEST_F(MenuPagesTest, EntryFeeIsPaidOnlyWhenTheBalanceCoversIt) {
    struct Case {
        int coins;
        const char* mode;
        bool paid;
        int left;
        int stake;
    };
    // Bronze costs 500, so 999 leaves 499 and sends the player on. Silver and gold cost more than
    // 999, so balance, stake and page stay as they were. For gold, 2500 is the exact fee and
    // leaves 0.
    for (const Case& c :
         {Case{999, "BronzeMode", true, 499, 500}, Case{999, "SilverMode", false, 999, 500},
          Case{999, "GoldMode", false, 999, 500}, Case{2500, "GoldMode", true, 0, 2500}}) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.coins));
        PrefsStore::Close();
        // The stake is a static value that lives on between passes; the reset lets the refused
        // cases prove that it was not touched.
        SelectMultiLevel::BetAmount = 500;
        OpenMenu();
        StoreManager::SET_COINS(c.coins);
        MenuManager::Obj->ShowMultiLevel();
        Click(c.mode);
        EXPECT_EQ(StoreManager::GET_COINS(), c.left);
        EXPECT_EQ(SelectMultiLevel::BetAmount, c.stake);
        EXPECT_EQ(IsOpen(UpgradePage::Obj.Get()), c.paid);
        // A paid fee closes the mode page and opens the garage, a refused one does the reverse, so
        // exactly one of the two is open.
        EXPECT_EQ(Active("_selectmultilevel") != nullptr, !c.paid);
    }
}

TEST_F(MenuPagesTest, LobbyRevealsTheOpponentAtThreeSecondsAndRacesAtFourAndAHalf) {
    OpenMenu();
    Click("MultiPlayer");
    Click("SelectBus");
    MultiPlayerPage* lobby = MultiPlayerPage::Obj.Get();
    ASSERT_TRUE(IsOpen(lobby));
    // A fresh install: the stored stand-in name in capitals, rank 14, stake 500, prize 1000.
    EXPECT_EQ(lobby->PlayerName->text, "PLAYERNAME");
    EXPECT_EQ(lobby->PlayerRank->text, "14");
    EXPECT_EQ(lobby->PlayerAmount->text, "500");
    EXPECT_EQ(lobby->AiAmount->text, "500");
    EXPECT_EQ(lobby->TotalBetAmount->text, "1000");
    EXPECT_EQ(StoreManager::GET_COINS(), 0);
    // The race button stays hidden, as the lobby goes on to the race by itself.
    EXPECT_FALSE(Shown(lobby->LetsRaceBtn));

    // The waits add up from the opening: at 2.8 s the opponent is still blank, at 3.1 s it is
    // shown, at 4.4 s the menu scene is still active and at 4.6 s the race has loaded.
    runner.StepSeconds(2.8f);
    EXPECT_EQ(lobby->AiName->text, "");
    EXPECT_EQ(lobby->AiRank->text, "");
    runner.StepSeconds(0.3f);
    EXPECT_NE(lobby->AiName->text, "");
    // The rank is drawn at random, so only its range is checked: from 1 up to the player's own
    // rank of 14. The conversion throws if the text is not a number.
    const int rank = std::stoi(lobby->AiRank->text);
    EXPECT_GE(rank, 1);
    EXPECT_LE(rank, 14);
    const float y = lobby->AllAiPics->transform()->localPosition().y;
    // The strip of opponent pictures has to rest on a step of 200: 400 leaves no remainder, while
    // a strip stopped at 450 would leave 50.
    EXPECT_EQ(static_cast<int>(y) % 200, 0);
    EXPECT_LE(y, 800.0f);
    runner.StepSeconds(1.3f);
    EXPECT_EQ(SceneName(), SceneNames::Menu);
    runner.StepSeconds(0.2f);
    EXPECT_EQ(SceneName(), SceneNames::Race);
}

TEST_F(MenuPagesTest, ProfileStoresNamesOfTwoCharactersOrMore) {
    OpenMenu();
    EXPECT_EQ(PrefsStore::GetString(PrefKeys::PlayerName), "PlayerName");
    Click("ShowSelectPic");
    SelectProfile* profile = SelectProfile::obj.Get();
    ASSERT_TRUE(IsOpen(profile));
    EXPECT_FALSE(IsOpen(Menu::Obj.Get()));
    // The button that leaves the page stays hidden until a name long enough to store has been
    // typed.
    EXPECT_FALSE(Shown(profile->NextBtn));

    // The field is no button, so Click taps its middle; the typing that follows needs the focus
    // this gives.
    Click("NameField");
    script.Type("J");
    runner.Step(2);
    EXPECT_EQ(PrefsStore::GetString(PrefKeys::PlayerName), "PlayerName");
    EXPECT_FALSE(Shown(profile->NextBtn));
    script.Type("o");
    runner.Step(2);
    EXPECT_EQ(PrefsStore::GetString(PrefKeys::PlayerName), "Jo");
    EXPECT_TRUE(Shown(profile->NextBtn));
    // The backspace shortens the entry from Jo to J, which is too short to store, so the last good
    // name stays.
    script.Type("\b");
    runner.Step(2);
    EXPECT_EQ(PrefsStore::GetString(PrefKeys::PlayerName), "Jo") << "one character stores nothing";
    EXPECT_TRUE(Shown(profile->NextBtn)) << "nor hides the button again";

    // The field holds J after the backspace, so these letters make Jess; the line break does not
    // become part of the name.
    script.Type("ess\n");
    runner.Step(2);
    Click("NextBtn");
    EXPECT_TRUE(IsOpen(Menu::Obj.Get()));
    EXPECT_EQ(PrefsStore::GetString(PrefKeys::PlayerName), "Jess");

    // The next visit of the menu shows the stored name in the entry.
    OpenMenu();
    Click("ShowSelectPic");
    EXPECT_EQ(SelectProfile::obj->PlayerName->text, "Jess");
}

TEST_F(MenuPagesTest, PicturePressesWaitForTheSelectionToEnd) {
    OpenMenu();
    Click("ShowSelectPic");
    SelectProfile* profile = SelectProfile::obj.Get();
    // On opening, the page enlarges the picture selected at the start; the wait lets that finish
    // before the first press.
    runner.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(profile->AllPics[0]->transform()->localScale().x, 1.5f);
    Click("SelectPic_3");
    EXPECT_EQ(SelectProfile::SelectPicNum, 3);
    // Click asserts that the button takes the press, so it is the page and not the button that
    // drops it.
    Click("SelectPic_4");
    EXPECT_EQ(SelectProfile::SelectPicNum, 3) << "ignored while the first runs";
    runner.StepSeconds(0.6f);
    for (int i = 0; i < static_cast<int>(profile->AllPics.size()); ++i) {
        const Vector3 scale =
            profile->AllPics[static_cast<std::size_t>(i)]->transform()->localScale();
        // Only the chosen picture ends enlarged; the one selected before must have shrunk back to
        // its normal size. The depth scale stays at 1 for all of them.
        EXPECT_FLOAT_EQ(scale.x, i == 3 ? 1.5f : 1.0f) << i;
        EXPECT_FLOAT_EQ(scale.z, 1.0f);
    }
    Click("SelectPic_4");
    EXPECT_EQ(SelectProfile::SelectPicNum, 4);
    profile->SelectPic(99);  // a picture the page does not have
    EXPECT_EQ(SelectProfile::SelectPicNum, 4);

    // The lobby shows the chosen picture.
    OpenMenu();
    Click("MultiPlayer");
    Click("SelectBus");
    // The picture number is static and survives the reload; the lobby uses it as an index into its
    // own list, so both pages need their pictures in the same order.
    EXPECT_EQ(MultiPlayerPage::Obj->PlayerPic->sprite, MultiPlayerPage::Obj->AllPics[4]);
}

TEST_F(MenuPagesTest, FullScreenSwitchesOnceOnTheFirstLaunch) {
    OpenMenu();
    EXPECT_FALSE(Screen::fullScreen());
    // The switch comes a moment after the menu opens, so the window is still normal after the
    // first frames and full screen after 1.1 s.
    runner.StepSeconds(1.1f);
    EXPECT_TRUE(Screen::fullScreen());
    // The stored 1 marks the switch as done; later launches find it and leave the screen alone.
    EXPECT_EQ(PrefsStore::GetInt(PrefKeys::EnableFullScreen), 1);

    // Later launches leave the mode to the platform.
    Screen::SetFullScreen(false);
    OpenMenu();
    runner.StepSeconds(1.1f);
    EXPECT_FALSE(Screen::fullScreen());

    // A mode chosen on the command line wins, and nothing is stored.
    PrefsStore::Close();
    // The store was just closed, so this counts as a first launch again and only this flag can
    // hold the switch back.
    FullScreenController::DisplayModeChosen = true;
    OpenMenu();
    runner.StepSeconds(1.1f);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_FALSE(PrefsStore::HasKey(PrefKeys::EnableFullScreen));
}

}  // namespace
