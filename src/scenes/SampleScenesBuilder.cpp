/*
 * Builds the test scenes for the ad layer: a menu, level selection, garage, race and ad check
 * page. Each starts with BeginScene, which makes sure an ad manager exists and returns a titled
 * page, then adds the scene's component and lays out buttons that call it by operation name. Most
 * buttons sit in a shared three-column grid addressed by a running index, so several helpers can
 * fill one grid if their index ranges do not overlap. The race scene also gets pop-ups for its
 * possible outcomes on the same canvas.
 */
#include "scenes/SampleScenesBuilder.h"

#include <string>

#include "ads/AdManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promo/AdsCheckSamplePage.h"
#include "promo/AdsDisplayCheck.h"
#include "promo/InGameSample.h"
#include "promo/LevelCompleteSample.h"
#include "promo/LevelFailSample.h"
#include "promo/LevelSelectionSample.h"
#include "promo/MenuSample.h"
#include "promo/PreLFPage.h"
#include "promo/SampleBalance.h"
#include "promo/Session_N_PageNav_CountDisplay.h"
#include "promo/UpgradeSample.h"
#include "scenes/AdLayerBuilder.h"
#include "scenes/MenuUi.h"
#include "scenes/PopUpUi.h"
#include "scenes/UiFactory.h"

namespace br {
namespace {

using F = UiFactory;

// The gaps below are measured from centre to centre: 330 - 300 leaves 30 units between columns,
// and 90 - 70 leaves 20 between rows. A larger button needs larger gaps.
constexpr Vector2 GridButton{300.0f, 70.0f};
constexpr float ColumnGap = 330.0f;
constexpr float RowGap = 90.0f;

// The canvas and page of a test scene: the ad layer exists, the test balance is in force.
struct SamplePage {
    // Held by value, so a builder can go on using it after BeginScene has returned. The page
    // pointer refers to an object the scene owns.
    MenuUi ui;
    Transform* page = nullptr;
};

SamplePage BeginScene(const std::string& pageName, const std::string& title) {
    // A test scene can be opened directly or from a running game. An ad manager that already
    // exists is kept, so a second one is not built on top of it.
    if (!AdManager::instance) AdLayerBuilder::BuildWithoutStartup();
    GameObject* canvas = F::Canvas("Canvas", 0);
    // Sits on the canvas and is added before the page components, which the builders attach after
    // this function returns.
    canvas->AddComponent<SampleBalance>();
    SamplePage sample{MenuUi(canvas->transform(), nullptr), nullptr};
    GameObject* page = sample.ui.Page(pageName, true);
    sample.page = page->transform();
    sample.ui.Title(sample.page, title);
    return sample;
}

// Starts empty; the caller stores the label in its page component, which has the coin count to
// show.
Text* CoinsLabel(Transform* page) {
    return F::Label("CoinsTxt", page, F::TopRight, Vector2(-24.0f, -24.0f), Vector2(280.0f, 50.0f),
                    "", 34, TextAnchor::MiddleRight, F::Gold);
}

// Button `index` of a grid of three columns under the title.
Vector2 GridPosition(int index, int columns = 3) {
    // Index 7 with three columns gives column 1 and row 2, so x = (1 - 1) * 330 = 0 and y = 170 -
    // 2 * 90 = -10. Index 0 gives x = -330 and y = 170. Subtracting half of columns - 1 centres
    // the grid around x = 0 for any positive column count.
    const int column = index % columns;
    const int row = index / columns;
    const float x =
        (static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) * ColumnGap;
    return Vector2(x, 170.0f - static_cast<float>(row) * RowGap);
}

// The operation serves twice, as the name of the button object and as the call it makes, so it
// should be unique within a page.
struct GridEntry {
    const char* operation;
    const char* caption;
    Color color;
};

// Places the entries in list order from index 0. Inserting one shifts those after it, and any
// buttons placed by explicit index on the same page must then move too.
void Grid(const SamplePage& sample, Component* target, std::initializer_list<GridEntry> entries) {
    int index = 0;
    for (const GridEntry& entry : entries) {
        sample.ui.TextButton(entry.operation, sample.page, F::Center, GridPosition(index++),
                             GridButton, entry.caption, entry.color, target, entry.operation);
    }
}

void NumberButtons(const SamplePage& sample, Component* target, const char* operation,
                   const char* caption, std::initializer_list<int> values, int firstIndex) {
    // Several buttons share one operation and differ in the number passed to it. "LevelClick" with
    // the value 3 becomes an object named "LevelClick_3", captioned "LEVEL 3", that calls
    // LevelClick with 3. The start index lets the row continue after buttons already placed.
    int index = firstIndex;
    for (const int value : values) {
        sample.ui.TextButton(std::string(operation) + "_" + std::to_string(value), sample.page,
                             F::Center, GridPosition(index++), GridButton,
                             std::string(caption) + " " + std::to_string(value), F::Blue, target,
                             operation, value);
    }
}

void BuildLevelComplete(GameObject* canvas) {
    // The frame is created at the rest position the component declares, the same arrangement the
    // reward pop-ups use.
    GameObject* object = PopUpUi::Frame(canvas, "LevelCompleteSample", Vector2(640.0f, 460.0f),
                                        LevelCompleteSample::PopUpRest);
    auto* page = object->AddComponent<LevelCompleteSample>();
    Transform* panel = PopUpUi::PanelOf(object);
    PopUpUi::Title(panel, "LEVEL COMPLETE");
    page->PopUp = panel->gameObject();
    page->CoinsTxt = F::Label("CoinsTxt", panel, F::Center, Vector2(0.0f, 75.0f),
                              Vector2(500.0f, 60.0f), "", 40, TextAnchor::MiddleCenter, F::Gold);
    // Kept as a game object so the page can show or hide the whole button, caption included.
    page->DoubleRewardBtn =
        PopUpUi::TextButton("WatchVideoDoubleReward", panel, Vector2(0.0f, 5.0f),
                            PopUpUi::WideButton, "DOUBLE REWARD", F::Orange, page,
                            "WatchVideoDoubleReward")
            ->gameObject();
    // The three buttons in this row are 180 wide and 200 apart, which leaves gaps of 20. The row
    // spans -290 to 290, inside the panel's -320 to 320.
    PopUpUi::TextButton("Close", panel, Vector2(-200.0f, -130.0f), Vector2(180.0f, 70.0f), "MENU",
                        F::Blue, page, "Close");
    PopUpUi::TextButton("RetryBtnClick", panel, Vector2(0.0f, -130.0f), Vector2(180.0f, 70.0f),
                        "RETRY", F::Orange, page, "RetryBtnClick");
    Button* next =
        PopUpUi::TextButton("NextBtnClick", panel, Vector2(200.0f, -130.0f), Vector2(180.0f, 70.0f),
                            "NEXT", F::Green, page, "NextBtnClick");
    // Depends on the FocusGroup that PopUpUi::Frame provides; it is used without a null check.
    object->GetComponent<FocusGroup>()->first = next;
}

void BuildLevelFail(GameObject* canvas) {
    GameObject* object = PopUpUi::Frame(canvas, "LevelFailSample", Vector2(600.0f, 360.0f),
                                        LevelFailSample::PopUpRest);
    auto* page = object->AddComponent<LevelFailSample>();
    Transform* panel = PopUpUi::PanelOf(object);
    PopUpUi::Title(panel, "LEVEL FAILED");
    page->PopUp = panel->gameObject();
    // Two buttons of 220 centred at -130 and 130 leave a gap of 40 in the middle and end at 240,
    // inside the panel's half width of 300.
    PopUpUi::TextButton("Close", panel, Vector2(-130.0f, -90.0f), Vector2(220.0f, 70.0f), "MENU",
                        F::Blue, page, "Close");
    Button* retry =
        PopUpUi::TextButton("RetryBtnClick", panel, Vector2(130.0f, -90.0f), Vector2(220.0f, 70.0f),
                            "RETRY", F::Orange, page, "RetryBtnClick");
    object->GetComponent<FocusGroup>()->first = retry;
}

void BuildCrashNotice(GameObject* canvas) {
    GameObject* object =
        PopUpUi::Frame(canvas, "PreLFPage", Vector2(620.0f, 400.0f), PreLFPage::PopUpRest);
    auto* page = object->AddComponent<PreLFPage>();
    Transform* panel = PopUpUi::PanelOf(object);
    PopUpUi::Title(panel, "CRASHED!");
    page->PopUp = panel->gameObject();
    // Empty at build time, so the text has to come from the component, which receives the label
    // here.
    page->Desc =
        F::Label("Desc", panel, F::Center, Vector2(0.0f, 70.0f), Vector2(580.0f, 50.0f), "", 30);
    Button* resume =
        PopUpUi::TextButton("ContinueBtnClick", panel, Vector2(0.0f, -20.0f), PopUpUi::WideButton,
                            "CONTINUE", F::Green, page, "ContinueBtnClick");
    // The continue and close buttons are handed to the component; the video button is reached
    // through its operation alone.
    page->ContinueBtn = resume->gameObject();
    PopUpUi::TextButton("WatchVideoBtnClick", panel, Vector2(0.0f, -120.0f), PopUpUi::WideButton,
                        "WATCH VIDEO", F::Orange, page, "WatchVideoBtnClick");
    page->CloseBtn = PopUpUi::CloseCross("CloseBtn", panel, page, "Close")->gameObject();
    object->GetComponent<FocusGroup>()->first = resume;
}

}  // namespace

void SampleScenesBuilder::BuildMenuSample(Scene&) {
    const SamplePage sample = BeginScene("MenuSample", "AD TEST MENU");
    auto* menu = sample.page->gameObject()->AddComponent<MenuSample>();
    menu->CoinsTxt = CoinsLabel(sample.page);
    Text* sessions = F::Label("SessionCount", sample.page, F::BottomCenter, Vector2(0.0f, 24.0f),
                              Vector2(600.0f, 40.0f), "", 26);
    // Attached to the label's own object, so the component and the Text it sits beside live and
    // die together.
    sessions->gameObject()->AddComponent<Session_N_PageNav_CountDisplay>();
    // Eleven entries use indexes 0 to 10. The last one lands in row 3, column 1, at x = 0 and y =
    // 170 - 270 = -100.
    Grid(sample, menu,
         {{"PlayClick", "PLAY", F::Green},
          {"WatchVideo", "WATCH VIDEO", F::Orange},
          {"ShowAd", "SHOW AD", F::Blue},
          {"ShowRewardVideoAd", "REWARD VIDEO", F::Orange},
          {"MoreGamesClick", "MORE GAMES", F::Blue},
          {"AdsCheckButtonClick", "AD TEST PAGE", MenuUi::Purple},
          {"LBClick", "LEADERBOARD", F::Grey},
          {"ACHClick", "ACHIEVEMENTS", F::Grey},
          {"SubmitScore", "SUBMIT SCORE", F::Grey},
          {"FBLoginClick", "FB LOGIN", F::Grey},
          {"FBShareClick", "FB SHARE", F::Grey}});
}

void SampleScenesBuilder::BuildLevelSelectionSample(Scene&) {
    const SamplePage sample = BeginScene("LevelSelectionSample", "AD TEST LEVELS");
    auto* levels = sample.page->gameObject()->AddComponent<LevelSelectionSample>();
    levels->CoinsTxt = CoinsLabel(sample.page);
    sample.ui.BackButton(sample.page, levels, "BackClick");
    // Levels 1 to 6 take indexes 0 to 5 and fill the first two rows.
    NumberButtons(sample, levels, "LevelClick", "LEVEL", {1, 2, 3, 4, 5, 6}, 0);
    // Index 6 opens the third row, and the two coin buttons that follow complete it with 7 and 8.
    // Adding a level means moving all three.
    sample.ui.TextButton("WatchVideo", sample.page, F::Center, GridPosition(6), GridButton,
                         "WATCH VIDEO", F::Orange, levels, "WatchVideo");
    NumberButtons(sample, levels, "AddCoins", "ADD", {100, 500}, 7);
}

void SampleScenesBuilder::BuildUpgradeSample(Scene&) {
    const SamplePage sample = BeginScene("UpgradeSample", "AD TEST GARAGE");
    auto* garage = sample.page->gameObject()->AddComponent<UpgradeSample>();
    garage->CoinsTxt = CoinsLabel(sample.page);
    sample.ui.BackButton(sample.page, garage, "BackClick");
    Grid(sample, garage,
         {{"CarClick", "DRIVE", F::Green}, {"WatchVideo", "WATCH VIDEO", F::Orange}});
    // Starts at 2 because the grid above used 0 and 1. ADD 100 closes the first row at x = 330,
    // and ADD 1000 opens the second at x = -330 and y = 80. Another grid entry would need a higher
    // start index here to avoid an overlap.
    NumberButtons(sample, garage, "AddCoins", "ADD", {100, 1000}, 2);
}

void SampleScenesBuilder::BuildInGameSample(Scene&) {
    const SamplePage sample = BeginScene("InGameSample", "AD TEST RACE");
    auto* race = sample.page->gameObject()->AddComponent<InGameSample>();
    race->LvlNo = F::Label("LvlNo", sample.page, F::Center, Vector2(0.0f, 120.0f),
                           Vector2(500.0f, 80.0f), "", 56, TextAnchor::MiddleCenter, F::Gold);
    // The buttons for both outcomes are stored in the component as well as wired to it, so it can
    // act on them while a result is showing.
    race->LCBtn = sample.ui.TextButton("LCClick", sample.page, F::Center, Vector2(-170.0f, -40.0f),
                                       GridButton, "COMPLETE", F::Green, race, "LCClick");
    race->LFBtn = sample.ui.TextButton("LFClick", sample.page, F::Center, Vector2(170.0f, -40.0f),
                                       GridButton, "FAIL", F::Red, race, "LFClick");
    // The pop-ups are placed directly under the canvas, beside the page and not inside it, so
    // hiding the page would not hide them.
    GameObject* canvas = sample.ui.canvas()->gameObject();
    BuildLevelComplete(canvas);
    BuildLevelFail(canvas);
    BuildCrashNotice(canvas);
}

void SampleScenesBuilder::BuildAdsCheckPage(Scene&) {
    const SamplePage sample = BeginScene("AdsCheckPage", "AD TEST PAGE");
    auto* page = sample.page->gameObject()->AddComponent<AdsCheckSamplePage>();
    // Lives on an object of its own outside the canvas. No pointer to it is passed to the page
    // here, so the two are not tied together by this builder.
    auto* adapter = GameObject::Create("AdsDisplayCheck")->AddComponent<AdsDisplayCheck>();
    // The identifiers are set before the buttons are created, so the adapter is configured by the
    // time a press can reach it.
    AdLayerBuilder::SetNetworkIdentifiers(*adapter);
    sample.ui.BackButton(sample.page, page, "BackClick");
    // The names are bound as plain text, so their exact spelling, unusual as it is in places, is
    // part of the link to the component; changing one here needs the same change there. Ten
    // entries fill three rows and put the last at index 9, alone in the fourth row at x = -330.
    Grid(sample, page,
         {{"NetworkOneInterstitalLoad", "1: LOAD AD", F::Blue},
          {"NetworkOneInterstitialShow", "1: SHOW AD", F::Green},
          {"NetworkTwoInterstitalShow", "2: SHOW AD", F::Green},
          {"NetworkOneRewardedlLoad", "1: LOAD VIDEO", F::Blue},
          {"NetworkOneRewardedShow", "1: SHOW VIDEO", F::Orange},
          {"NetworkTwoRewardedShow", "2: SHOW VIDEO", F::Orange},
          {"NetworkThreeInterstitalLoad", "3: LOAD AD", F::Grey},
          {"NetworkThreeInterstitialShow", "3: SHOW AD", F::Grey},
          {"NetworkThreeRewardedLoad", "3: LOAD VIDEO", F::Grey},
          {"NetworkThreeRewardedShow", "3: SHOW VIDEO", F::Grey}});
}

}  // namespace br
