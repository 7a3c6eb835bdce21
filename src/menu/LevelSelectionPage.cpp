/*
 * Draws the level buttons from the stored unlock count and turns a press on one into the level to
 * race. AssignLocks does the drawing at Start and on each Open: it reads the count for the current
 * mode, passes each button to MarkButton and then moves the strip, so Menu::isSinglePlayer has to
 * be set before the page opens. SelectLevel checks the press against the store again, leaves the
 * level in the static CurrentLevel and hands over to the garage.
 */
#include "menu/LevelSelectionPage.h"

#include <string>

#include "menu/Menu.h"
#include "menu/SoundManager.h"
#include "menu/UpgradePage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "state/BestTimes.h"
#include "state/StoreManager.h"

namespace br {
namespace {

// Two blanks between the word and the number.
constexpr std::string_view LabelPrefix = "LEVEL  ";
// A button's parts are found by these exact names; a child with another name is left untouched.
constexpr std::string_view TextChild = "Text";
constexpr std::string_view LockChild = "Level_Lock";
constexpr std::string_view UnlockChild = "Level_Unlock";
constexpr std::string_view BestTimeChild = "BestTime";
constexpr std::string_view BestTimePrefix = "BEST ";

}  // namespace

void LevelSelectionPage::Reflect(FieldVisitor& v) {
    v.Visit("_upgradepage", _upgradepage);
    v.Visit("LevelsParent", LevelsParent);
    v.Visit("totallevels", totallevels);
    v.Visit("unlokedlevelcount", unlokedlevelcount);
    v.Visit("_menu", _menu);
    v.Visit("AllLevels", AllLevels);
    v.Visit("LevelnumberObj", LevelnumberObj);
}

const OperationTable& LevelSelectionPage::Operations() const {
    // SelectLevel is added apart from the braced list because it takes the level number, while the
    // listed operations take no argument.
    static const OperationTable table = OperationTable::Of<LevelSelectionPage>(
                                            {
                                                {"Open", &LevelSelectionPage::Open},
                                                {"Close", &LevelSelectionPage::Close},
                                                {"AssignLocks", &LevelSelectionPage::AssignLocks},
                                                {"NextLevels", &LevelSelectionPage::NextLevels},
                                                {"PreviusLevel", &LevelSelectionPage::PreviusLevel},
                                                {"OpenMenuPage", &LevelSelectionPage::OpenMenuPage},
                                                {"OpenUpgrade", &LevelSelectionPage::OpenUpgrade},
                                            })
                                            .Add("SelectLevel", &LevelSelectionPage::SelectLevel);
    return table;
}

void LevelSelectionPage::Awake() {
    Obj = this;
    // A stored count is kept, and only the single-player key is created here.
    if (!PrefsStore::HasKey(StoreManager::LEVELS_UNLOCK)) {
        PrefsStore::SetInt(StoreManager::LEVELS_UNLOCK, 1);
    }
}

void LevelSelectionPage::Start() {
    AssignLocks();
}

void LevelSelectionPage::Open() {
    gameObject()->SetActive(true);
    AssignLocks();
    if (SoundManager* sound = SoundManager::staticscript_soundMgr.Get())
        sound->LevelSelectionPage();
}

void LevelSelectionPage::Close() {
    gameObject()->SetActive(false);
}

// Upper bounds are inclusive: 5 unlocked levels give 0, 6 give -1212 and 11 give -2400.
float LevelSelectionPage::PageX(int unlocked) {
    if (unlocked <= 5) return FirstPageX;
    if (unlocked <= 10) return SecondPageX;
    if (unlocked <= 15) return ThirdPageX;
    return FirstPageX;
}

void LevelSelectionPage::AssignLocks() {
    GameObject* levels = AllLevels.Get();
    // Zero without a container, which keeps the loop below from using a null pointer.
    totallevels = levels ? levels->transform()->childCount() : 0;
    const bool singlePlayer = Menu::isSinglePlayer;
    const int unlocked = PrefsStore::GetInt(singlePlayer ? StoreManager::LEVELS_UNLOCK
                                                         : StoreManager::LEVELS_UNLOCK_MULTIPLAYER);
    unlokedlevelcount = unlocked;
    for (int i = 0; i < totallevels; ++i) {
        LevelnumberObj = levels->transform()->GetChild(i)->gameObject();
        MarkButton(*LevelnumberObj, i, unlocked, singlePlayer);
    }
    if (GameObject* strip = LevelsParent.Get()) {
        // Only x is replaced, so the strip keeps its y and z.
        Vector3 position = strip->transform()->localPosition();
        position.x = PageX(unlocked);
        strip->transform()->SetLocalPosition(position);
    }
    unlokedlevelcount = 0;
}

void LevelSelectionPage::MarkButton(GameObject& button, int index, int unlocked,
                                    bool singlePlayer) {
    // The index counts from 0: with 3 unlocked, indexes 0 to 2 are open, labelled as levels 1 to
    // 3.
    const bool open = index < unlocked;
    for (Transform* child : button.transform()->children()) {
        GameObject* part = child->gameObject();
        if (part->name() == TextChild) {
            if (Text* label = part->GetComponent<Text>()) {
                label->text = std::string(LabelPrefix) + std::to_string(index + 1);
            }
        } else if (part->name() == UnlockChild) {
            // Single player shows the lock over the unlocked marker; multiplayer shows it alone.
            part->SetActive(open || singlePlayer);
        } else if (part->name() == LockChild) {
            part->SetActive(!open);
        } else if (part->name() == BestTimeChild) {
            // Best times are single-player times, shown on the levels that can be played.
            const std::optional<int> best =
                open && singlePlayer ? BestTimes::Get(index + 1) : std::nullopt;
            // Set on every refresh, so a multiplayer refresh hides a time that single player had
            // shown.
            part->SetActive(best.has_value());
            if (Text* label = part->GetComponent<Text>(); label && best) {
                label->text = std::string(BestTimePrefix) + BestTimes::Format(*best);
            }
        }
    }
}

void LevelSelectionPage::SelectLevel(int Index) {
    // Only a level that has a button here can be played (a race needs its track).
    const GameObject* levels = AllLevels.Get();
    // Index counts from 1 and may equal the child count: with 15 buttons, 15 passes while 0 and 16
    // return.
    if (Index < 1 || !levels || Index > levels->transform()->childCount()) return;
    // Always the single-player count, whatever the mode.
    if (PrefsStore::GetInt(StoreManager::LEVELS_UNLOCK) < Index) return;
    CurrentLevel = Index;
    OpenUpgrade();
}

void LevelSelectionPage::NextLevels() {
    SlideTo(NextLevelsX);
}

void LevelSelectionPage::PreviusLevel() {
    SlideTo(PreviusLevelX);
}

// Moves AllLevels inside LevelsParent, whose own x AssignLocks sets, so the two offsets add up.
// The target is a fixed position, not a step: a second NextLevels press ends at -1190 again.
// AssignLocks does not move AllLevels back.
void LevelSelectionPage::SlideTo(float x) {
    GameObject* levels = AllLevels.Get();
    if (!levels) return;
    Tween::MoveTo(levels, Vector3(x, 0.0f, 0.0f), 0.5f)
        .Local()
        .Axes(Axis::X)
        .Ease(Ease::EaseOutExpo);
}

// A missing link skips the other page's Open, but this page closes either way; OpenUpgrade does
// the same.
void LevelSelectionPage::OpenMenuPage() {
    if (Menu* menu = _menu.Get()) menu->Open();
    Close();
}

void LevelSelectionPage::OpenUpgrade() {
    if (UpgradePage* garage = _upgradepage.Get()) garage->Open();
    Close();
}

}  // namespace br
