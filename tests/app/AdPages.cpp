/*
 * Brings the game to each of a fixed set of ad pages and pop-ups so that they can be pictured. A
 * table pairs a name with the steps that open the page and the time it needs to settle. ShowAdPage
 * resets the game, passes through the start-up scene and then runs those steps, which rely on the
 * scene it leaves active.
 */
#include "AdPages.h"

#include "RaceWindow.h"
#include "ads/AdController.h"
#include "ads/AdManager.h"
#include "ads/CoinsAddedPopUp.h"
#include "ads/GiftBoxPopUp.h"
#include "ads/RewardDescType.h"
#include "ads/WatchToUnlockPopUp.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/AdNetworkOne.h"
#include "platform/sdk/AdNetworkTwo.h"
#include "platform/sdk/AdSandboxSettings.h"
#include "race/UIManager.h"
#include "state/PrefKeys.h"
#include "state/SceneNames.h"
#include "state/StoreManager.h"

namespace br {
namespace {

// Coarse frames: only the last one is looked at, and the motions end on time.
constexpr float Frame = 0.1f;

void EnterRace(RaceWindow& window) {
    // The mode and level are static choices that the race reads, so they are set before its scene
    // is entered.
    Menu::isSinglePlayer = true;
    LevelSelectionPage::CurrentLevel = 1;
    window.EnterScene(std::string(SceneNames::Race));
    window.Run(6.5f, Frame);
}

// Needs the menu scene to be active, because it goes through the menu's own objects.
void OpenGarage() {
    Menu::Obj->SinglePlayer();
    LevelSelectionPage::Obj->SelectLevel(1);
}

}  // namespace

// Built on the first call and kept, so the returned reference stays valid. The steps look up their
// singletons when they run, which matters because the game is reset before each page.
const std::vector<AdPageShot>& AdPageShots() {
    static const std::vector<AdPageShot> shots = {
        {"popup-welcome", true, [](RaceWindow&) {}, 1.0f},
        {"popup-coins", false,
         [](RaceWindow&) {
             // A fixed balance makes the picture the same each time.
             StoreManager::SET_COINS(1750);
             CoinsAddedPopUp::instance->Open(1000, RewardDescType::WatchVideo);
         }},
        {"popup-gift", false,
         [](RaceWindow& window) {
             // No interstitial in front of the level-complete page for this picture.
             AdManager::instance->AdInPages[3] = 0;
             EnterRace(window);
             UIManager::Obj->ShowLevelComplete();
             window.Run(0.5f, Frame);
             GiftBoxPopUp::instance->Open();
         }},
        {"popup-unlock", false,
         [](RaceWindow&) {
             OpenGarage();
             WatchToUnlockPopUp::instance->Open();
         }},
        {"popup-unlock-done", false,
         [](RaceWindow&) {
             OpenGarage();
             // Set before Open so that the page comes up in its unlocked form.
             WatchToUnlockPopUp::instance->IsShowUnlockedPop = true;
             WatchToUnlockPopUp::instance->Open();
         }},
        {"ad-interstitial", false,
         [](RaceWindow& window) {
             AdController::instance->RequestNetworkOneInterstitial();
             // The interstitial needs about a second to load, so it is shown after 1.2.
             window.Run(1.2f, Frame);
             AdController::instance->ShowNetworkOneInterstitial();
         },
         2.5f},
        {"ad-video", false,
         [](RaceWindow& window) {
             EnterRace(window);
             AdController::instance->ShowNetworkTwoRewardedVideoAd();
         },
         2.5f},
    };
    return shots;
}

void ShowAdPage(RaceWindow& window, const AdPageShot& shot) {
    // Everything as at launch first: the reset also empties the saved progress.
    Engine::Get().Reset();
    // Nobody closes the ads while they are looked at.
    AdSandboxSettings::Both settings;
    settings.one.Viewer = AdViewer::Waits;
    settings.two.Viewer = AdViewer::Waits;
    // Applied before the start-up scene is entered, so the networks begin with these viewers.
    AdSandboxSettings::SetLaunch(settings);
    if (!shot.firstStart) PrefsStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
    window.EnterScene(std::string(SceneNames::Startup));
    // Outlasts the start-up wait, so the steps begin at the menu. A first start skips this and
    // stays under the welcome gift.
    if (!shot.firstStart) window.Run(8.5f, Frame);
    shot.open(window);
    window.Run(shot.settle, Frame);
}

}  // namespace br
