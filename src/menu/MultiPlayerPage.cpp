/*
 * Open fills in the player's side, clears the opponent's and schedules ActivaterPlayer2, which
 * stops the strip on a random picture, draws a name and a rank, and schedules StartRace. StartRace
 * shows the loading overlay, loads the race scene and closes the page. The drawn opponent goes to
 * the labels and the strip and is not stored elsewhere here. The stake comes from
 * SelectMultiLevel::BetAmount, which must be set before Open.
 */
#include "menu/MultiPlayerPage.h"

#include <algorithm>
#include <cctype>

#include "menu/SelectMultiLevel.h"
#include "menu/SelectProfile.h"
#include "menu/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"
#include "state/SceneNames.h"
#include "state/StoreManager.h"

namespace br {
namespace {

// Upper-cases the ASCII letters; other characters are kept as typed.
std::string UpperCased(std::string text) {
    // Taking the byte as unsigned char keeps its value non-negative, as toupper needs; bytes from
    // 0x80 up pass unchanged, so multi-byte UTF-8 letters stay whole.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c < 0x80 ? std::toupper(c) : c);
    });
    return text;
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* l = label.Get()) l->text = text;
}

}  // namespace

void MultiPlayerPage::Reflect(FieldVisitor& v) {
    v.Visit("LoadingPage", LoadingPage);
    v.Visit("LetsRaceBtn", LetsRaceBtn);
    v.Visit("AllAiPics", AllAiPics);
    v.Visit("PlayerRank", PlayerRank);
    v.Visit("PlayerAmount", PlayerAmount);
    v.Visit("PlayerName", PlayerName);
    v.Visit("AiRank", AiRank);
    v.Visit("AiAmount", AiAmount);
    v.Visit("AiName", AiName);
    v.Visit("TotalBetAmount", TotalBetAmount);
    v.Visit("AiNames", AiNames);
    v.Visit("PlayerPic", PlayerPic);
    // Pictures travel by name; a renamed one keeps no picture of its own.
    std::vector<std::string> names;
    for (const Sprite& picture : AllPics) names.push_back(picture.name);
    v.Visit("AllPics", names);
    AllPics.resize(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The visitor may have changed the list: if the second of three names differs, only that
        // entry is replaced and the other two keep their pictures.
        if (AllPics[i].name != names[i]) AllPics[i] = Sprite{names[i], nullptr};
    }
}

const OperationTable& MultiPlayerPage::Operations() const {
    static const OperationTable table = OperationTable::Of<MultiPlayerPage>({
        {"Open", &MultiPlayerPage::Open},
        {"ActivaterPlayer2", &MultiPlayerPage::ActivaterPlayer2},
        {"StartRace", &MultiPlayerPage::StartRace},
        {"Close", &MultiPlayerPage::Close},
    });
    return table;
}

void MultiPlayerPage::Awake() {
    Obj = this;
    if (GameObject* button = LetsRaceBtn.Get()) button->SetActive(false);
}

void MultiPlayerPage::Open() {
    gameObject()->SetActive(true);
    PlayerRankNo = 15;
    if (GameObject* button = LetsRaceBtn.Get()) button->SetActive(false);
    SetText(PlayerName, UpperCased(PrefsStore::GetString(PrefKeys::PlayerName)));
    const int picture = SelectProfile::SelectPicNum;
    // A picture number outside the list leaves the image as it is.
    if (Image* image = PlayerPic.Get();
        image && picture >= 0 && picture < static_cast<int>(AllPics.size())) {
        image->sprite = AllPics[static_cast<std::size_t>(picture)];
    }
    // The rank number falls as single-player levels are unlocked: with 4 the label shows 11, and
    // with no stored count it shows 15.
    PlayerRankNo = 15 - PrefsStore::GetInt(StoreManager::LEVELS_UNLOCK, 0);
    SetText(PlayerRank, std::to_string(PlayerRankNo));
    // Emptied so that the previous opponent does not show during the shuffle.
    SetText(AiName, {});
    SetText(AiRank, {});
    SetText(PlayerAmount, std::to_string(SelectMultiLevel::BetAmount));
    SetText(AiAmount, std::to_string(SelectMultiLevel::BetAmount));
    SetText(TotalBetAmount, std::to_string(2 * SelectMultiLevel::BetAmount));
    Invoke("ActivaterPlayer2", RevealDelay);
    if (SoundManager* sound = SoundManager::staticscript_soundMgr.Get()) sound->MultiShuffleSound();
}

void MultiPlayerPage::ActivaterPlayer2() {
    if (GameObject* strip = AllAiPics.Get()) {
        // Stopped first, since a running animation could move the strip away from the picture
        // chosen below.
        if (auto* scroll = strip->GetComponent<Animation>()) scroll->Stop();
        Transform* t = strip->transform();
        t->SetLocalPosition(Vector3(0.0f));
        const int k = Random::Range(0, OpponentPictureCount);
        if (k >= 1) {
            Vector3 position = t->localPosition();
            // For k = 3 the strip rests at y = 600; k = 0 keeps the zero position set above.
            position.y = PictureSpacing * static_cast<float>(k);
            t->SetLocalPosition(position);
        }
    }
    if (!AiNames.empty()) {
        const int pick = Random::Range(0, static_cast<int>(AiNames.size()));
        SetText(AiName, UpperCased(AiNames[static_cast<std::size_t>(pick)]));
    }
    SetText(AiRank, std::to_string(Random::Range(1, 15)));
    // Scheduled outside the checks above, so the race follows even without a strip or names.
    Invoke("StartRace", RaceDelay);
}

void MultiPlayerPage::StartRace() {
    if (GameObject* overlay = LoadingPage.Get()) overlay->SetActive(true);
    SceneManager::LoadScene(SceneNames::Race);
    Close();
}

void MultiPlayerPage::Close() {
    gameObject()->SetActive(false);
}

}  // namespace br
