/*
 * Runs a page where a picture is chosen by index and a name is read from a text label. SelectPic
 * shuts a gate, starts the scale tweens and schedules EnableClikOption to open the gate again.
 * Update polls the label on each call rather than waiting for an event, so ShowNextButton(false)
 * in Awake, Open or SelectPic holds only until the next Update that finds a long enough name.
 */
#include "menu/SelectProfile.h"

#include <cstddef>
#include <string>

#include "menu/Menu.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

namespace br {
namespace {

constexpr Vector2 ChosenScale{1.5f, 1.5f};
constexpr Vector2 RestingScale{1.0f, 1.0f};

// Characters, not bytes: a name of one accented letter is still one character.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (char c : text) {
        // In UTF-8 the bytes after the first of a character have 10 as their top two bits, so only
        // first bytes are counted: "é" is C3 A9 and gives 1.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

void GrowToChosen(GameObject* picture, float delay) {
    if (!picture) return;
    Tween::ScaleTo(picture, ChosenScale, 0.3f).Delay(delay).Ease(Ease::EaseOutSine);
}

}  // namespace

void SelectProfile::Reflect(FieldVisitor& v) {
    v.Visit("AllPics", AllPics);
    v.Visit("NextBtn", NextBtn);
    v.Visit("isClickable", isClickable);
    v.Visit("_menu", _menu);
    v.Visit("PlayerName", PlayerName);
}

const OperationTable& SelectProfile::Operations() const {
    static const OperationTable table =
        OperationTable::Of<SelectProfile>(
            {
                {"Open", &SelectProfile::Open},
                {"Close", &SelectProfile::Close},
                {"ShowNext", &SelectProfile::ShowNext},
                {"EnableClikOption", &SelectProfile::EnableClikOption},
                {"OpenMenu", &SelectProfile::OpenMenu},
            })
            .Add("SelectPic", &SelectProfile::SelectPic);
    return table;
}

void SelectProfile::Awake() {
    obj = this;
    ShowNextButton(false);
    // Only a missing key is filled, so a name stored earlier survives.
    if (!PrefsStore::HasKey(PrefKeys::PlayerName)) {
        PrefsStore::SetString(PrefKeys::PlayerName, DefaultName);
    }
}

void SelectProfile::Update() {
    const Text* label = PlayerName.Get();
    // Too short an entry returns before the write, so typing "A" leaves the previous stored name
    // in place.
    if (!label || CharacterCount(label->text) < 2) return;
    PrefsStore::SetString(PrefKeys::PlayerName, label->text);
    ShowNextButton(true);
}

void SelectProfile::Open() {
    gameObject()->SetActive(true);
    ShowNextButton(false);
    // SelectPicNum is static and can outlast the page that set it, so it is checked against this
    // page's own list.
    if (SelectPicNum >= 0 && SelectPicNum < static_cast<int>(AllPics.size())) {
        GrowToChosen(AllPics[static_cast<std::size_t>(SelectPicNum)].Get(), 0.0f);
    }
}

void SelectProfile::Close() {
    gameObject()->SetActive(false);
}

void SelectProfile::SelectPic(int Index) {
    if (isClickable) return;
    // A picture the page does not have cannot be chosen.
    if (Index < 0 || Index >= static_cast<int>(AllPics.size())) return;
    isClickable = true;
    ShowNextButton(false);
    for (const Ref<GameObject>& picture : AllPics) {
        if (picture) Tween::ScaleTo(picture.Get(), RestingScale, 0.5f).Ease(Ease::EaseInSine);
    }
    // The loop above also shrinks the chosen picture, so its growth is delayed by 0.25 s to come
    // after that shrink has begun.
    GrowToChosen(AllPics[static_cast<std::size_t>(Index)].Get(), 0.25f);
    SelectPicNum = Index;
    // The name is the one registered in Operations. Until it runs, isClickable stays true and
    // SelectPic returns at once.
    Invoke("EnableClikOption", 0.5f);
}

void SelectProfile::ShowNext() {
    ShowNextButton(true);
}

void SelectProfile::EnableClikOption() {
    isClickable = false;
}

void SelectProfile::OpenMenu() {
    Close();
    if (Menu* menu = _menu.Get()) menu->Open();
}

void SelectProfile::ShowNextButton(bool shown) {
    if (GameObject* button = NextBtn.Get()) button->SetActive(shown);
}

}  // namespace br
