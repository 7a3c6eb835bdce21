/*
 * Runs a bus garage around CurrentIndex, which selects the model, price, owned state and bars.
 * NextClick and PrevClick move it, ShowCurrentBus redraws the page from it, and SelectBus either
 * sends the player on or tries to buy. Ownership lives in the preference store; BusUnlock is a
 * copy that also supplies the value for keys not yet written. Awake has to record the positions
 * before a slide moves a bus, because ShowCurrentBus puts buses back there.
 */
#include "menu/UpgradePage.h"

#include <algorithm>

#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/MultiPlayerPage.h"
#include "menu/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/SceneNames.h"
#include "state/StoreManager.h"

namespace br {
namespace {

// These words are themselves the stored values, so after a change to either one, states saved
// earlier would no longer compare equal.
constexpr std::string_view Unlocked = "Unlock";
constexpr std::string_view Locked = "Lock";
constexpr std::string_view PlayLabel = "PLAY";

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Both lists get twelve entries, one for each slot. Only bus 0 starts as owned, and AssignLocks
// writes these defaults to the store on first use.
UpgradePage::UpgradePage() : BusUnlock(MaxBuses, std::string(Locked)), BusesPosi(MaxBuses) {
    BusUnlock[0] = Unlocked;
}

void UpgradePage::Reflect(FieldVisitor& v) {
    v.Visit("_levelselection", _levelselection);
    v.Visit("_menu", _menu);
    v.Visit("AllBuses", AllBuses);
    v.Visit("LoadingPage", LoadingPage);
    v.Visit("Share", Share);
    v.Visit("CoinImg", CoinImg);
    v.Visit("NextBtn", NextBtn);
    v.Visit("PrevBtn", PrevBtn);
    v.Visit("_multiplayerpage", _multiplayerpage);
    v.Visit("BusUnlock", BusUnlock);
    v.Visit("BusDetails", BusDetails);
    v.Visit("PlayText", PlayText);
    v.Visit("BusesPosi", BusesPosi);
    v.Visit("CurrentIndex", CurrentIndex);
    v.Visit("isclicked", isclicked);
}

const OperationTable& UpgradePage::Operations() const {
    static const OperationTable table = OperationTable::Of<UpgradePage>({
        {"Open", &UpgradePage::Open},
        {"Close", &UpgradePage::Close},
        {"ShowCurrentBus", &UpgradePage::ShowCurrentBus},
        {"AssignLocks", &UpgradePage::AssignLocks},
        {"ChangeBusDetais", &UpgradePage::ChangeBusDetais},
        {"SelectBus", &UpgradePage::SelectBus},
        {"NextClick", &UpgradePage::NextClick},
        {"PrevClick", &UpgradePage::PrevClick},
        {"EnableClick", &UpgradePage::EnableClick},
        {"OpenLevelselection", &UpgradePage::OpenLevelselection},
        {"ShareToUnlock", &UpgradePage::ShareToUnlock},
        {"UnlockBus", &UpgradePage::UnlockBus},
    });
    return table;
}

void UpgradePage::Awake() {
    Obj = this;
    // The shorter list sets the limit: with 7 models and 12 slots, 7 positions are recorded and
    // the other slots keep their initial value.
    const std::size_t count = std::min(AllBuses.size(), BusesPosi.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (GameObject* bus = AllBuses[i].Get()) BusesPosi[i] = bus->transform()->position();
    }
    Show(LoadingPage, false);
}

void UpgradePage::Start() {
    Show(Share, false);
}

GameObject* UpgradePage::CurrentBus() const {
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(AllBuses.size())) return nullptr;
    return AllBuses[static_cast<std::size_t>(CurrentIndex)].Get();
}

std::string UpgradePage::StoredState(int index) const {
    // An index outside 0 to 11 has no key; the empty result matches neither word.
    if (index < 0 || index >= MaxBuses) return {};
    const auto slot = static_cast<std::size_t>(index);
    // BusUnlock is the fallback for a key that AssignLocks has not written yet.
    return PrefsStore::GetString(StoreManager::BikeUnlock[slot], BusUnlock[slot]);
}

void UpgradePage::Open() {
    gameObject()->SetActive(true);
    // Bus 0 has nothing before it. After opening, the click methods keep the two arrows up to
    // date.
    if (CurrentIndex == 0) Show(PrevBtn, false);
    // Browsing starts unlocked, whatever isclicked held before.
    EnableClick();
    if (GameObject* bus = CurrentBus()) bus->SetActive(true);
    AssignLocks();
    ChangeBusDetais();
    if (SoundManager* sound = SoundManager::staticscript_soundMgr.Get()) sound->LevelSelectionPage();
}

void UpgradePage::Close() {
    gameObject()->SetActive(false);
}

void UpgradePage::ShowCurrentBus() {
    for (const Ref<GameObject>& bus : AllBuses) Show(bus, false);
    if (GameObject* bus = CurrentBus()) {
        // A slide still running would go on moving the bus after it is placed, so it is stopped
        // first.
        Tween::StopAll(bus);
        if (CurrentIndex < static_cast<int>(BusesPosi.size())) {
            bus->transform()->SetPosition(BusesPosi[static_cast<std::size_t>(CurrentIndex)]);
        }
        bus->transform()->SetEulerAngles(ShowRotation);
        bus->SetActive(true);
    }
    // Runs on each redraw, so a purchase or unlock just written to the store shows at once.
    AssignLocks();
    ChangeBusDetais();
}

void UpgradePage::AssignLocks() {
    for (std::size_t i = 0; i < StoreManager::BikeUnlock.size() && i < BusUnlock.size(); ++i) {
        const std::string_view key = StoreManager::BikeUnlock[i];
        // The store wins over the copy. When a key is missing the copy is written instead, so with
        // the constructor's defaults a first run stores "Unlock" for bus 0 and "Lock" for the
        // others.
        if (PrefsStore::HasKey(key)) {
            BusUnlock[i] = PrefsStore::GetString(key);
        } else {
            PrefsStore::SetString(key, BusUnlock[i]);
        }
    }
    const std::string state = StoredState(CurrentIndex);
    Text* label = PlayText.Get();
    // The panel is found through the label's parent, so moving the label in the scene changes
    // which object is hidden. A label without a parent gives no panel.
    GameObject* panel =
        label && label->transform()->parent() ? label->transform()->parent()->gameObject() : nullptr;
    if (state == Unlocked) {
        Show(Share, false);
        if (label) label->text = PlayLabel;
        if (panel) panel->SetActive(false);
        Show(CoinImg, false);
    } else if (state == Locked) {
        Show(Share, false);
        if (panel) panel->SetActive(true);
        Show(CoinImg, true);
        if (label) {
            // StoredState returns "Lock" only for an index from 0 to 11, so the index cannot be
            // negative here.
            label->text =
                std::to_string(StoreManager::BikeCost[static_cast<std::size_t>(CurrentIndex)]);
        }
    }
}

void UpgradePage::ChangeBusDetais() {
    // BusBars has seven rows, so an index of 7 or more returns before the lookup.
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(BusBars.size())) return;
    const auto& bars = BusBars[static_cast<std::size_t>(CurrentIndex)];
    for (std::size_t i = 0; i < bars.size() && i < BusDetails.size(); ++i) {
        if (Image* bar = BusDetails[i].Get()) bar->SetFillAmount(bars[i]);
    }
}

void UpgradePage::SelectBus() {
    const std::string state = StoredState(CurrentIndex);
    if (state == Unlocked) {
        // Set before the page is left; being static, the choice outlives this page when the race
        // scene loads.
        CurrentBusNo = CurrentIndex;
        if (Menu::isSinglePlayer) {
            Show(LoadingPage, true);
            SceneManager::LoadScene(SceneNames::Race);
        } else if (MultiPlayerPage* lobby = _multiplayerpage.Get()) {
            lobby->Open();
        }
        Close();
        return;
    }
    if (CurrentIndex < 0 || CurrentIndex >= MaxBuses) return;
    const auto slot = static_cast<std::size_t>(CurrentIndex);
    // The new state is written only if the call returns true. ShowCurrentBus then reads it back
    // and removes the price, and the next press takes the owned branch above.
    if (StoreManager::CHECK_AND_DEDUCTCOINS(StoreManager::BikeCost[slot])) {
        PrefsStore::SetString(StoreManager::BikeUnlock[slot], Unlocked);
        ShowCurrentBus();
    }
}

void UpgradePage::NextClick() {
    if (isclicked) return;
    // With 7 buses last is 6, so a click on bus 5 moves to 6 and hides the next button. An empty
    // list gives 0 instead of -1.
    const int last = std::max(0, static_cast<int>(AllBuses.size()) - 1);
    ++CurrentIndex;
    if (CurrentIndex >= last) {
        CurrentIndex = last;
        Show(NextBtn, false);
    }
    Show(PrevBtn, true);
    isclicked = true;
    // Must come before SlideIn, which takes its start from the position restored here and stops
    // running tweens itself.
    ShowCurrentBus();
    SlideIn(-1.0f);
    Invoke("EnableClick", 0.5f);
}

void UpgradePage::PrevClick() {
    if (isclicked) return;
    --CurrentIndex;
    // The mirror of NextClick: from bus 1 the index becomes 0 and the previous button goes.
    if (CurrentIndex <= 0) {
        CurrentIndex = 0;
        Show(PrevBtn, false);
    }
    Show(NextBtn, true);
    isclicked = true;
    ShowCurrentBus();
    SlideIn(1.0f);
    // Matches the 0.5 s of the slide, so browsing reopens as the bus arrives.
    Invoke("EnableClick", 0.5f);
}

void UpgradePage::SlideIn(float fromX) {
    GameObject* bus = CurrentBus();
    if (!bus) return;
    Tween::StopAll(bus);
    Vector3 start = bus->transform()->localPosition();
    // Only x is replaced; y and z stay those of the placed bus. NextClick passes -1 and PrevClick
    // 1, so the two directions enter from opposite sides.
    start.x = fromX;
    Tween::MoveFrom(bus, start, 0.5f).Local().Axes(Axis::X).Ease(Ease::EaseOutExpo);
}

void UpgradePage::EnableClick() {
    isclicked = false;
}

void UpgradePage::OpenLevelselection() {
    if (Menu::isSinglePlayer) {
        if (LevelSelectionPage* levels = _levelselection.Get()) levels->Open();
    } else if (Menu* menu = _menu.Get()) {
        menu->Open();
    }
    Close();
}

void UpgradePage::ShareToUnlock() {
    Invoke("UnlockBus", 3.0f);
}

void UpgradePage::UnlockBus() {
    // No coins are taken on this path. The store is written before ShowCurrentBus, whose
    // AssignLocks reads the new state from it.
    if (CurrentIndex >= 0 && CurrentIndex < MaxBuses) {
        PrefsStore::SetString(StoreManager::BikeUnlock[static_cast<std::size_t>(CurrentIndex)],
                              Unlocked);
    }
    ShowCurrentBus();
}

}  // namespace br
