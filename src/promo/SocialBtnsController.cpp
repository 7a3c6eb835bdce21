/*
 * Rotates the social panel through four networks, showing one button at a time. The position is
 * kept in the preferences, so the rotation carries on across openings and game starts, and BtnType
 * is only reloaded from there. Start, OnEnable and Open all lead to Refresh, which writes the coin
 * labels and then lets GetBtnDisplay pick a button and move the stored position on. Since each
 * pick moves it, an opening of the started panel must refresh once and not twice. A button click
 * goes to the ad manager and then picks again.
 */
#include "promo/SocialBtnsController.h"

#include <array>
#include <string>

#include "ads/AdManager.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

namespace br {
namespace {

// The key of each network's use, by index.
constexpr std::array<std::string_view, SocialBtnsController::NetworkCount> UsedKeys = {
    PrefKeys::FacebookUsed, PrefKeys::YoutubeUsed, PrefKeys::TwitterUsed, PrefKeys::InstagramUsed};

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

void WriteCoins(const Ref<Text>& label, int coins) {
    if (Text* text = label.Get()) text->text = std::to_string(coins);
}

}  // namespace

void SocialBtnsController::Reflect(FieldVisitor& visitor) {
    visitor.Visit("FacebookBtn", FacebookBtn);
    visitor.Visit("YoutubeBtn", YoutubeBtn);
    visitor.Visit("TwitterBtn", TwitterBtn);
    visitor.Visit("InstagramBtn", InstagramBtn);
    visitor.Visit("FBCoinsTxt", FBCoinsTxt);
    visitor.Visit("YoutubeCoinsTxt", YoutubeCoinsTxt);
    visitor.Visit("TwitterCoinsTxt", TwitterCoinsTxt);
    visitor.Visit("InstagramCoinsTxt", InstagramCoinsTxt);
    visitor.Visit("FBRewardCoins", FBRewardCoins);
    visitor.Visit("YoutubeRewardCoins", YoutubeRewardCoins);
    visitor.Visit("TwitterRewardCoins", TwitterRewardCoins);
    visitor.Visit("InstagramRewardCoins", InstagramRewardCoins);
    visitor.Visit("BtnType", BtnType);
    visitor.Visit("IsFoundPossibility", IsFoundPossibility);
}

const OperationTable& SocialBtnsController::Operations() const {
    static const OperationTable table = OperationTable::Of<SocialBtnsController>({
        {"Open", &SocialBtnsController::Open},
        {"Close", &SocialBtnsController::Close},
        {"GetBtnDisplay", &SocialBtnsController::GetBtnDisplay},
        {"FacebookBtnClick", &SocialBtnsController::FacebookBtnClick},
        {"YoutubeBtnClick", &SocialBtnsController::YoutubeBtnClick},
        {"TwitterBtnClick", &SocialBtnsController::TwitterBtnClick},
        {"InstagramBtnClick", &SocialBtnsController::InstagramBtnClick},
    });
    return table;
}

// A missing key reads as unused, and any stored text other than "false" counts as used. The index
// must be 0 to 3, since it goes into UsedKeys unchecked.
bool SocialBtnsController::IsUsed(int network) {
    return PrefsStore::GetString(UsedKeys[static_cast<std::size_t>(network)], "false") != "false";
}

// The order must match UsedKeys, or a button would be shown on the strength of another network's
// key. Any index outside 0 to 2 gives the Instagram button.
const Ref<GameObject>& SocialBtnsController::ButtonOf(int network) const {
    switch (network) {
        case 0:
            return FacebookBtn;
        case 1:
            return YoutubeBtn;
        case 2:
            return TwitterBtn;
        default:
            return InstagramBtn;
    }
}

void SocialBtnsController::Awake() {
    instance = this;
}

// An activation before Start leaves the display alone; Start then does the first refresh.
void SocialBtnsController::OnEnable() {
    if (started_) Refresh();
}

void SocialBtnsController::Start() {
    started_ = true;
    Refresh();
}

void SocialBtnsController::Open() {
    // An activation refreshes by itself once the panel has started.
    const bool refreshes = !gameObject()->activeSelf() && started_;
    gameObject()->SetActive(true);
    // A second Refresh would move the stored position on twice and skip a network. It therefore
    // runs here only if the activation did not do it: the panel was already active, has not
    // started yet, or is still inactive through a parent or its own disabled state.
    if (!refreshes || !isActiveAndEnabled()) Refresh();
}

void SocialBtnsController::Refresh() {
    WriteCoins(FBCoinsTxt, FBRewardCoins);
    WriteCoins(YoutubeCoinsTxt, YoutubeRewardCoins);
    WriteCoins(TwitterCoinsTxt, TwitterRewardCoins);
    WriteCoins(InstagramCoinsTxt, InstagramRewardCoins);
    BtnType = PrefsStore::GetInt(PrefKeys::ScocialBtnType, 0);
    for (int network = 0; network < NetworkCount; ++network) Show(ButtonOf(network), false);
    GetBtnDisplay();
}

void SocialBtnsController::Close() {
    gameObject()->SetActive(false);
}

// With 1 stored, YouTube used and Twitter not, the first pass stores 2 and the second shows
// Twitter and stores 3. With 4 stored, the first pass resets it to 0 and the search goes on from
// Facebook.
void SocialBtnsController::GetBtnDisplay() {
    // Ends within one pass over the networks, since one not yet used is known to exist.
    while (true) {
        for (int network = 0; network < NetworkCount; ++network) Show(ButtonOf(network), false);
        IsFoundPossibility = false;
        bool allUsed = true;
        for (int network = 0; network < NetworkCount; ++network)
            allUsed = allUsed && IsUsed(network);
        // The buttons are already hidden here, so the panel stays empty and the stored position is
        // left as it was. Without this exit the loop would not end once every network is used.
        if (allUsed) return;
        // Read afresh on each pass, which is why the branches that go round again must store their
        // new position first.
        BtnType = PrefsStore::GetInt(PrefKeys::ScocialBtnType, 0);
        // A damaged save may hold any number; one that names no network starts over.
        if (BtnType < 0 || BtnType >= NetworkCount) {
            PrefsStore::SetInt(PrefKeys::ScocialBtnType, 0);
            continue;
        }
        if (!IsUsed(BtnType)) {
            Show(ButtonOf(BtnType), true);
            IsFoundPossibility = true;
            // Not wrapped: 4 stands until the next pass starts over.
            PrefsStore::SetInt(PrefKeys::ScocialBtnType, BtnType + 1);
            return;
        }
        // Index 3 wraps to 0 here, so a used Instagram leads straight back to Facebook.
        BtnType = BtnType + 1 >= NetworkCount ? 0 : BtnType + 1;
        PrefsStore::SetInt(PrefKeys::ScocialBtnType, BtnType);
    }
}

// The used keys are read again right after the call, so a network marked as used by then is passed
// over. Without an ad manager the click still picks the next button. The other three clicks work
// the same way.
void SocialBtnsController::FacebookBtnClick() {
    if (AdManager* ads = AdManager::instance.Get()) ads->FBLike(FBRewardCoins);
    GetBtnDisplay();
}

void SocialBtnsController::YoutubeBtnClick() {
    if (AdManager* ads = AdManager::instance.Get()) ads->YoutubeSubscribe(YoutubeRewardCoins);
    GetBtnDisplay();
}

void SocialBtnsController::TwitterBtnClick() {
    if (AdManager* ads = AdManager::instance.Get()) ads->TwitterFollow(TwitterRewardCoins);
    GetBtnDisplay();
}

void SocialBtnsController::InstagramBtnClick() {
    if (AdManager* ads = AdManager::instance.Get()) ads->InstagramFollow(InstagramRewardCoins);
    GetBtnDisplay();
}

}  // namespace br
