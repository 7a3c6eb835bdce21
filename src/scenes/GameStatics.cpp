#include "scenes/GameStatics.h"

#include "menu/AudioManager.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/SelectMultiLevel.h"
#include "menu/SelectProfile.h"
#include "menu/SoundManager.h"
#include "menu/UpgradePage.h"
#include "platform/core/StaticRegistry.h"
#include "race/IngameManager.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"
#include "race/UIManager.h"
#include "state/LoadingPage.h"
#include "state/StaticVAriables.h"

namespace br {

void GameStatics::RegisterAll() {
    StaticRegistry::Register("Menu.isSinglePlayer", &Menu::isSinglePlayer);
    StaticRegistry::Register("LevelSelectionPage.CurrentLevel", &LevelSelectionPage::CurrentLevel);
    StaticRegistry::Register("UpgradePage.CurrentBusNo", &UpgradePage::CurrentBusNo);
    StaticRegistry::Register("SelectMultiLevel.BetAmount", &SelectMultiLevel::BetAmount);
    StaticRegistry::Register("SelectProfile.SelectPicNum", &SelectProfile::SelectPicNum);
    StaticRegistry::Register("LevelCompletePage.IsFromLevelCom",
                             &LevelCompletePage::IsFromLevelCom);
    StaticRegistry::Register("StaticVAriables.sv_bsound", &StaticVAriables::sv_bsound);
    StaticRegistry::Register("UIManager.GameTimer", &UIManager::GameTimer);
    StaticRegistry::Register("UIManager.SteerIndex", &UIManager::SteerIndex);
    StaticRegistry::Register("LevelCompletePage.IsPlayerFirst", &LevelCompletePage::IsPlayerFirst);
    StaticRegistry::Register("LevelCompletePage.IsAiFirst", &LevelCompletePage::IsAiFirst);
    StaticRegistry::Register("LevelFailPage.isTimeUP", &LevelFailPage::isTimeUP);
    StaticRegistry::Register("IngameManager.isShieldActivated", &IngameManager::isShieldActivated);
    StaticRegistry::Register("IngameManager.StartTrafficIndex", &IngameManager::StartTrafficIndex);
    StaticRegistry::RegisterComputed("LoadingPage.Obj",
                                     [] { return static_cast<bool>(LoadingPage::Obj); });
}

}  // namespace br
