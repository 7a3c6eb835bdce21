/*
 * Publishes the game's process-wide state under text names in StaticRegistry. Plain values are
 * registered by address, singletons as a computed yes or no, and state that can only be cleared as
 * a reset action. The names are string literals with no link to the C++ identifiers, so renaming a
 * member leaves its published name as it was, and a new static has to be added here by hand.
 */
#include "scenes/GameStatics.h"

#include "ads/AdController.h"
#include "ads/AdManager.h"
#include "ads/AnalyticsController.h"
#include "ads/CallbacksController.h"
#include "ads/CoinsAddedPopUp.h"
#include "ads/ConfigServer.h"
#include "ads/GiftBoxPopUp.h"
#include "ads/WatchToUnlockPopUp.h"
#include "ads/WelcomeGiftPage.h"
#include "menu/AudioManager.h"
#include "menu/ControlsList.h"
#include "menu/FullScreenController.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/MenuManager.h"
#include "menu/MultiPlayerPage.h"
#include "menu/SelectMultiLevel.h"
#include "menu/SelectProfile.h"
#include "menu/SettingPage.h"
#include "menu/SoundManager.h"
#include "menu/UpgradePage.h"
#include "platform/core/StaticRegistry.h"
#include "platform/sdk/AdNetworkOne.h"
#include "platform/sdk/AdNetworkTwo.h"
#include "promo/AdsDisplayCheck.h"
#include "promo/ExitPopUp.h"
#include "promo/InGameSample.h"
#include "promo/LCMoreGames.h"
#include "promo/LevelCompleteSample.h"
#include "promo/LevelFailSample.h"
#include "promo/LevelSelectionSample.h"
#include "promo/MenuAdPage.h"
#include "promo/RatePage.h"
#include "promo/SharePage.h"
#include "promo/SocialBtnsController.h"
#include "promo/UpgradeSample.h"
#include "promo/WebViewController.h"
#include "race/BestRunRecorder.h"
#include "race/CrashFeedback.h"
#include "race/IngamQuitPage.h"
#include "race/IngameManager.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"
#include "race/PausePage.h"
#include "race/RaceHooks.h"
#include "race/ResumePage.h"
#include "race/UIManager.h"
#include "state/LoadingPage.h"
#include "state/MenuArrival.h"
#include "state/StaticVAriables.h"
#include "state/UpdateCoins.h"

namespace br {
namespace {

// "Class.Obj" reads whether that singleton is set.
template <typename T>
void RegisterPresence(std::string_view name, const Ref<T>& singleton) {
    // The lambda holds a reference to the singleton itself, so each read reports its state at that
    // moment; a copy would keep the answer from registration time. The reference must stay valid
    // as long as the registry may call it, which holds for the static members passed below. The
    // cast makes the lambda return a plain bool instead of the Ref.
    StaticRegistry::RegisterComputed(name, [&singleton] { return static_cast<bool>(singleton); });
}

}  // namespace

void GameStatics::RegisterAll() {
    // Decides more than the menu's choice: UIManager runs its level timer, and GhostBuilder builds
    // a ghost, only while this is true.
    StaticRegistry::Register("Menu.isSinglePlayer", &Menu::isSinglePlayer);
    // Levels count from 1; UIManager subtracts one to index its table of time limits.
    StaticRegistry::Register("LevelSelectionPage.CurrentLevel", &LevelSelectionPage::CurrentLevel);
    // GhostBuilder also reads this, to give the ghost the model of the chosen bus.
    StaticRegistry::Register("UpgradePage.CurrentBusNo", &UpgradePage::CurrentBusNo);
    StaticRegistry::Register("SelectMultiLevel.BetAmount", &SelectMultiLevel::BetAmount);
    StaticRegistry::Register("SelectProfile.SelectPicNum", &SelectProfile::SelectPicNum);
    // The published name and the owner differ: the variable belongs to MenuArrival, but tools have
    // to ask for it under LevelCompletePage.
    StaticRegistry::Register("LevelCompletePage.IsFromLevelCom", &MenuArrival::IsFromLevelCom);
    StaticRegistry::Register("StaticVAriables.sv_bsound", &StaticVAriables::sv_bsound);
    StaticRegistry::Register("MultiPlayerPage.PlayerRankNo", &MultiPlayerPage::PlayerRankNo);
    StaticRegistry::Register("FullScreenController.DisplayModeChosen",
                             &FullScreenController::DisplayModeChosen);
    // UIManager::Start overwrites this with the level's limit, so a value set before the race
    // starts is lost. Set during a single-player race, it becomes the time left from the next
    // Update on.
    StaticRegistry::Register("UIManager.GameTimer", &UIManager::GameTimer);
    // Holds 2 or 0. Writing it directly changes neither the toggle's icon nor the active controls,
    // since ChangeSteer is what updates those.
    StaticRegistry::Register("UIManager.SteerIndex", &UIManager::SteerIndex);
    StaticRegistry::Register("LevelCompletePage.IsPlayerFirst", &LevelCompletePage::IsPlayerFirst);
    StaticRegistry::Register("LevelCompletePage.IsAiFirst", &LevelCompletePage::IsAiFirst);
    // Raising this by name stops the level timer but opens no page, because UIManager::Update
    // returns on the flag before it gets to the code that opens one.
    StaticRegistry::Register("LevelFailPage.isTimeUP", &LevelFailPage::isTimeUP);
    StaticRegistry::Register("IngameManager.isShieldActivated", &IngameManager::isShieldActivated);
    StaticRegistry::Register("IngameManager.StartTrafficIndex", &IngameManager::StartTrafficIndex);
    // From here on most entries are presence checks. They answer whether the object exists and
    // give no access to it.
    RegisterPresence("MenuManager.Obj", MenuManager::Obj);
    RegisterPresence("Menu.Obj", Menu::Obj);
    RegisterPresence("SettingPage.Obj", SettingPage::Obj);
    RegisterPresence("ControlsList.Obj", ControlsList::Obj);
    // Published names copy the member's own spelling, here a small "obj"; further down there are
    // "instance", "Instance" and "staticscript_audio". A lookup has to use the exact form.
    RegisterPresence("SelectProfile.obj", SelectProfile::obj);
    RegisterPresence("LevelSelectionPage.Obj", LevelSelectionPage::Obj);
    RegisterPresence("UpgradePage.Obj", UpgradePage::Obj);
    RegisterPresence("MultiPlayerPage.Obj", MultiPlayerPage::Obj);
    RegisterPresence("LoadingPage.Obj", LoadingPage::Obj);
    RegisterPresence("UpdateCoins.Obj", UpdateCoins::Obj);
    RegisterPresence("IngameManager.Obj", IngameManager::Obj);
    // UIManager::Awake sets this reference, so the answer is no until a race's controller has
    // woken.
    RegisterPresence("UIManager.Obj", UIManager::Obj);
    RegisterPresence("PausePage.Obj", PausePage::Obj);
    RegisterPresence("ResumePage.Obj", ResumePage::Obj);
    RegisterPresence("IngamQuitPage.Obj", IngamQuitPage::Obj);
    RegisterPresence("LevelCompletePage.Obj", LevelCompletePage::Obj);
    // GhostBuilder creates the recorder in both race modes but a ghost in single player alone, so
    // a yes here does not mean that there is a ghost.
    RegisterPresence("BestRunRecorder.Obj", BestRunRecorder::Obj);
    RegisterPresence("LevelFailPage.Obj", LevelFailPage::Obj);
    RegisterPresence("CrashFeedback.Obj", CrashFeedback::Obj);
    RegisterPresence("SoundManager.staticscript_soundMgr", SoundManager::staticscript_soundMgr);
    RegisterPresence("AudioManager.staticscript_audio", AudioManager::staticscript_audio);
    // A value registered by address among the presence checks: reading it gives the setting
    // itself, not a yes or no.
    StaticRegistry::Register("ConfigServer.BaseUrl", &ConfigServer::BaseUrl);
    RegisterPresence("AdManager.instance", AdManager::instance);
    RegisterPresence("AdController.instance", AdController::instance);
    RegisterPresence("AnalyticsController.Instance", AnalyticsController::Instance);
    RegisterPresence("CallbacksController.instance", CallbacksController::instance);
    RegisterPresence("CoinsAddedPopUp.instance", CoinsAddedPopUp::instance);
    RegisterPresence("GiftBoxPopUp.instance", GiftBoxPopUp::instance);
    RegisterPresence("WatchToUnlockPopUp.instance", WatchToUnlockPopUp::instance);
    RegisterPresence("WelcomeGiftPage.instance", WelcomeGiftPage::instance);
    RegisterPresence("MenuAdPage.instance", MenuAdPage::instance);
    RegisterPresence("ExitPopUp.instance", ExitPopUp::instance);
    RegisterPresence("LCMoreGames.instance", LCMoreGames::instance);
    RegisterPresence("RatePage.instance", RatePage::instance);
    RegisterPresence("SharePage.instance", SharePage::instance);
    RegisterPresence("SocialBtnsController.instance", SocialBtnsController::instance);
    RegisterPresence("WebViewController.instance", WebViewController::instance);
    // A call-back has no simple value to read, so it gets just a reset. Clearing it keeps a
    // listener added in one run from being called in the next.
    StaticRegistry::RegisterReset("RatePage.RateSuccessCallBack",
                                  [] { RatePage::RateSuccessCallBack.Clear(); });
    StaticRegistry::Register("CoinsAddedPopUp.CreditsGameCoins",
                             &CoinsAddedPopUp::CreditsGameCoins);
    // The ad test flow.
    StaticRegistry::Register("InGameSample.CurrentLvl", &InGameSample::CurrentLvl);
    RegisterPresence("LevelSelectionSample.instance", LevelSelectionSample::instance);
    RegisterPresence("UpgradeSample.instance", UpgradeSample::instance);
    RegisterPresence("LevelCompleteSample.instance", LevelCompleteSample::instance);
    RegisterPresence("LevelFailSample.instance", LevelFailSample::instance);
    RegisterPresence("AdsDisplayCheck.instance", AdsDisplayCheck::instance);
    // The two network objects are checked separately from AdManager and AdController above, so a
    // tool can tell which part of the ad layer is there.
    RegisterPresence("AdNetworkOne.instance", AdNetworkOne::instance);
    RegisterPresence("AdNetworkTwo.instance", AdNetworkTwo::instance);
    // Clear can be called without an object, so its address is enough, whereas the rating
    // call-back above needs a lambda to name the object to clear.
    StaticRegistry::RegisterReset("RaceHooks", &RaceHooks::Clear);
}

}  // namespace br
