/*
 * Runs the single-player countdown of a race and opens its pages. Start copies the current level's
 * limit into the static GameTimer; Update counts that down and, at zero, raises
 * LevelFailPage::isTimeUP and halts the race through ShowResumePage. The ending flags and
 * isGamePaused tie the methods together: Halted() combines them, which stops the timer and keeps a
 * loss of focus from opening the pause page. Page references are tested before use, so a page that
 * is not wired up is skipped while the flags still change.
 */
#include "race/UIManager.h"

#include <cmath>

#include <fmt/format.h>

#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/OnScreenControls.h"
#include "race/IngamQuitPage.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"
#include "race/PausePage.h"
#include "race/RaceObjects.h"
#include "race/ResumePage.h"
#include "state/LoadingPage.h"

namespace br {

// The statics GameTimer and SteerIndex are not visited here; GameStatics registers those by name.
void UIManager::Reflect(FieldVisitor& v) {
    v.Visit("_levelComplete", _levelComplete);
    v.Visit("_levelfial", _levelfial);
    v.Visit("_pausepage", _pausepage);
    v.Visit("_loadingpage", _loadingpage);
    v.Visit("_resumepage", _resumepage);
    v.Visit("_QuitPage", _QuitPage);
    v.Visit("IsLevelFail", IsLevelFail);
    v.Visit("IsLevelComplete", IsLevelComplete);
    v.Visit("isGamePaused", isGamePaused);
    v.Visit("isAiReached", isAiReached);
    v.Visit("min", min);
    v.Visit("sec", sec);
    v.Visit("GameplayTimer", GameplayTimer);
    v.Visit("LevelTimer", LevelTimer);
    v.Visit("Steer", Steer);
    // The two sprites are exposed through their name strings, not as whole Sprite values.
    v.Visit("SteerImg", SteerImg.name);
    v.Visit("ArrowIMg", ArrowIMg.name);
}

const OperationTable& UIManager::Operations() const {
    // Built on the first call and shared by all instances. ShowLevelFail is overloaded, so its
    // address is ambiguous without the cast, which picks the version that takes no reason.
    static const OperationTable table = OperationTable::Of<UIManager>({
        {"ShowLevelComplete", &UIManager::ShowLevelComplete},
        {"ShowLevelFail", static_cast<void (UIManager::*)()>(&UIManager::ShowLevelFail)},
        {"ShowPausePage", &UIManager::ShowPausePage},
        {"ShowResumePage", &UIManager::ShowResumePage},
        {"ShowQuitPage", &UIManager::ShowQuitPage},
        {"ShowLoadingPage", &UIManager::ShowLoadingPage},
        {"ChangeSteer", &UIManager::ChangeSteer},
    });
    return table;
}

// Pads each part to at least two digits: 1 and 5 give "01:05".
std::string UIManager::FormatTimer(int minutes, int seconds) {
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

void UIManager::Awake() {
    Obj = this;
}

void UIManager::Start() {
    IsLevelFail = false;
    IsLevelComplete = false;
    isGamePaused = false;
    isAiReached = false;

    // A level number outside the table leaves no time limit rather than reading past it.
    const int index = LevelSelectionPage::CurrentLevel - 1;
    // With the default table, level 2 reads index 1 and gets 80 seconds; level 16 gives index 15,
    // past the last entry, and gets 0, which Update treats as nothing to count.
    GameTimer =
        index >= 0 && index < static_cast<int>(LevelTimer.size()) ? LevelTimer[index] : 0.0f;
    // This flag is static and outlives the scene. Left set from an earlier race, it would make
    // Update return at once.
    LevelFailPage::isTimeUP = false;
    if (GameplayTimer) RaceObjects::ShowParent(GameplayTimer->gameObject(), Menu::isSinglePlayer);
}

void UIManager::Update() {
    if (GameTimer <= 0.0f || !Menu::isSinglePlayer || Halted() || LevelFailPage::isTimeUP) {
        return;
    }
    GameTimer -= Time::deltaTime();
    // A frame longer than the last second would round to a negative count and skip the
    // time-up; it counts as zero.
    const int left = std::max(0, static_cast<int>(std::ceil(GameTimer)));
    // Rounding up keeps the last second on show until it has fully passed: 79.2 seconds left count
    // as 80, shown as 01:20, and 0.3 still shows 00:01. So both parts are zero only once GameTimer
    // has reached zero.
    min = left / 60;
    sec = left % 60;
    if (GameplayTimer) GameplayTimer->text = FormatTimer(min, sec);
    if (min == 0 && sec == 0) {
        // Set before the page opens, so the page can already see it, and it keeps Update from
        // coming here again.
        LevelFailPage::isTimeUP = true;
        ShowResumePage();
    }
}

void UIManager::PauseOnFocusLoss() {
    if (!Halted()) ShowPausePage();
}

void UIManager::ShowLevelComplete() {
    // The first ending wins: a failure after a completion, or a second call, changes nothing.
    if (LevelOver()) return;
    IsLevelComplete = true;
    if (_levelComplete) _levelComplete->Open();
}

void UIManager::ShowLevelFail() {
    ShowLevelFail(FailReason::None);
}

void UIManager::ShowLevelFail(FailReason reason) {
    if (LevelOver()) return;
    IsLevelFail = true;
    if (_levelfial) {
        // The reason is stored before Open so that it is in place when the page appears.
        _levelfial->reason = reason;
        _levelfial->Open();
    }
}

void UIManager::ShowPausePage() {
    // Opens the page without checking Halted(); PauseOnFocusLoss makes that check for its own
    // call.
    if (_pausepage) _pausepage->Open();
}

void UIManager::ShowResumePage() {
    // The flag stops the level timer through Halted(), and the zero time scale freezes whatever
    // runs on scaled time.
    isGamePaused = true;
    Time::SetTimeScale(0.0f);
    if (_resumepage) _resumepage->Open();
}

void UIManager::ShowQuitPage() {
    if (_QuitPage) _QuitPage->Open();
}

void UIManager::ShowLoadingPage() {
    if (_loadingpage) _loadingpage->Open();
}

void UIManager::ChangeSteer() {
    // Switches between 2 and 0, changing the icon along with the index. Any other value stays as
    // it is and is still passed to the controls below.
    if (SteerIndex == 2) {
        SteerIndex = 0;
        if (Steer) Steer->sprite = SteerImg;
    } else if (SteerIndex == 0) {
        SteerIndex = 2;
        if (Steer) Steer->sprite = ArrowIMg;
    }
    // The control set counts while hidden too (race mode hides it during the count-down), so a
    // press then is not lost.
    if (auto* controls = FindObjectOfType<OnScreenControls>(true)) {
        controls->ChangeController(SteerIndex);
    }
}

}  // namespace br
