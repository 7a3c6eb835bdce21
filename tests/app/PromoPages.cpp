/*
 * Lists the promotion pages and ad-flow scenes as data and brings one of them on screen from a
 * known state. ShowPromoPage resets the game, writes the preferences, enters the shot's scene,
 * runs its opener and lets the result settle. The openers work on singletons such as AdManager, so
 * the scene has to be entered before they run. Those that show pictures put example files straight
 * into AdManager instead of waiting for a download.
 */
#include "PromoPages.h"

#include <fstream>
#include <iterator>

#include "AdPages.h"
#include "RaceWindow.h"
#include "ads/AdManager.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/UpgradePage.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/PictureDecoder.h"
#include "promo/ExitPopUp.h"
#include "promo/LCMoreGames.h"
#include "promo/LevelCompleteSample.h"
#include "promo/MenuAdPage.h"
#include "promo/RatePage.h"
#include "race/UIManager.h"
#include "state/PrefKeys.h"
#include "state/SceneNames.h"
#include "state/StoreManager.h"

namespace br {
namespace {

// Coarse frames: only the last one is looked at, and the motions end on time.
constexpr float Frame = 0.1f;

// A picture of the example configuration server's folder.
Sprite ExamplePicture(const std::string& file) {
    std::ifstream in(std::string(BUSRACE_CONFIG_EXAMPLES) + "/pictures/" + file, std::ios::binary);
    // A file that cannot be opened gives no bytes, so the decoder is then handed an empty vector.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return Sprite{{}, PictureDecoder::Decode(bytes).texture};
}

// What the example configuration leaves in the manager once its pictures have arrived.
void ArriveExamplePictures() {
    AdManager& ads = *AdManager::instance;
    ads.menuAdImg = ExamplePicture("menu-ad.jpg");
    ads.ExitAdImg = ExamplePicture("exit.png");
    ads.MenuAdLinkTo = "https://example.com/games/city-coach";
    // The three Mg lists run in parallel: entry 0 pairs more-1.png with city-coach, entry 1 pairs
    // more-2.png with truck. Add to all of them together.
    ads.MgImgLinkList = {"more-1.png", "more-2.png"};
    ads.MgLinkToList = {"https://example.com/games/city-coach", "https://example.com/games/truck"};
    ads.MgImgList = {ExamplePicture("more-1.png"), ExamplePicture("more-2.png")};
    // The menu ad and exit pages may be absent from the current scene, hence the null checks; a
    // page that is there is told to take up the picture set above.
    if (MenuAdPage* page = MenuAdPage::instance.Get()) page->SetMenuAdTexture();
    if (ExitPopUp* exit = ExitPopUp::instance.Get()) exit->SetMenuAdTexture();
    // The count matches the two entries in each Mg list above.
    LCMoreGames::instance->CreateMGList(2);
}

// Back to the menu scene once the pictures are there, so its tile shows one; the menu ad has
// had its turn.
void MenuWithPictures(RaceWindow& window) {
    ArriveExamplePictures();
    AdManager::instance->IsMenuAdOpened = true;
    window.EnterScene(std::string(SceneNames::Menu));
    window.Run(0.5f, Frame);
}

}  // namespace

const std::vector<PromoPageShot>& PromoPageShots() {
    const std::string startup(SceneNames::Startup);
    // Built on the first call and kept for the whole run, so callers may hold references to its
    // entries, as the shot tools' lambdas do.
    static const std::vector<PromoPageShot> shots = {
        {"promo-menu", startup, [](RaceWindow& window) { MenuWithPictures(window); }, 2.0f},
        {"promo-rate", startup,
         [](RaceWindow&) {
             // The pop-up is shown first, as the star click goes to the page's own instance.
             AdManager::instance->ShowRatePopUp();
             RatePage::instance->StarClick(4);
         }},
        {"promo-share", startup, [](RaceWindow&) { AdManager::instance->ShowSharePopUp(); }},
        {"promo-exit", startup,
         [](RaceWindow& window) {
             MenuWithPictures(window);
             ExitPopUp::instance->OpenConfirmation();
         },
         1.5f},
        {"promo-menu-ad", startup,
         [](RaceWindow& window) {
             MenuWithPictures(window);
             MenuAdPage::instance->Open();
         },
         4.5f},
        {"promo-complete", startup,
         [](RaceWindow& window) {
             ArriveExamplePictures();
             // No interstitial in front of the page for this picture.
             AdManager::instance->AdInPages[3] = 0;
             // Mode and level are static choices, so they are made before the race scene is
             // entered.
             Menu::isSinglePlayer = true;
             LevelSelectionPage::CurrentLevel = 1;
             window.EnterScene(std::string(SceneNames::Race));
             window.Run(6.5f, Frame);
             UIManager::Obj->ShowLevelComplete();
         },
         1.5f},
        {"sample-menu", std::string(SceneNames::MenuSample), [](RaceWindow&) {}, 2.5f},
        {"sample-levels", std::string(SceneNames::LevelSelectionSample), [](RaceWindow&) {}, 1.0f},
        {"sample-garage", std::string(SceneNames::UpgradeSample), [](RaceWindow&) {}, 1.0f},
        {"sample-ingame", std::string(SceneNames::InGameSample), [](RaceWindow&) {}, 3.5f},
        {"sample-complete", std::string(SceneNames::InGameSample),
         [](RaceWindow& window) {
             AdManager::instance->AdInPages[3] = 0;
             // 3.5 s gets past the 3 s for which the sample level holds back its result buttons.
             window.Run(3.5f, Frame);
             LevelCompleteSample::instance->Open();
         },
         1.0f},
        {"sample-adscheck", std::string(SceneNames::AdsCheckPage), [](RaceWindow&) {}, 1.0f},
    };
    return shots;
}

void ShowPromoPage(RaceWindow& window, const PromoPageShot& shot) {
    // The reset comes first, so that the gift flag and the coins written next are not lost to it.
    StartFreshForShot();
    PrefsStore::SetString(PrefKeys::IsGotWelcomeGift, "true");
    StoreManager::SET_COINS(2400);
    window.EnterScene(shot.scene);
    // About 85 coarse frames, enough for the start-up to go on to the menu; the ad-flow scenes are
    // entered directly and skip this wait.
    if (shot.scene == SceneNames::Startup) window.Run(8.5f, Frame);
    shot.open(window);
    window.Run(shot.settle, Frame);
}

}  // namespace br
