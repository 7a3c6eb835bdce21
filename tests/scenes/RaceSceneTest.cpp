/*
 * Drives the race scene headless and checks what a player would meet: timers, pages, buttons,
 * camera, HUD layout, sound and track loading. The tests write the static menu choices, load the
 * scene by name and then step frames, because the scene takes its level, mode and bus from those
 * statics. Scene wiring is checked through reflection: a visitor gathers a component's references
 * and button calls by name, so a renamed object or operation shows up without pressing anything.
 * Singletons, preferences and volumes are shared by the whole process, so the order of setting,
 * loading and stepping matters within a test.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "GameTest.h"
#include "ads/AdManager.h"
#include "content/SoundBank.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/SoundManager.h"
#include "menu/UpgradePage.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/OnScreenControls.h"
#include "platform/vehicle/VehicleController.h"
#include "race/ChaseCamera.h"
#include "race/IngamQuitPage.h"
#include "race/IngameManager.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"
#include "race/PausePage.h"
#include "race/RaceHooks.h"
#include "race/ResumePage.h"
#include "race/UIManager.h"
#include "scenes/GameScenes.h"
#include "scenes/RaceSceneBuilder.h"
#include "state/LoadingPage.h"
#include "state/StoreManager.h"
#include "tracks/TrackLoader.h"

using namespace br;

namespace {

// The reference fields of a component, by name.
class RefCollector final : public PartialFieldVisitor {
public:
    using PartialFieldVisitor::Visit;
    // One reference as reflection reports it. The target is not owned and stays null for an unset
    // reference, which is what the wiring test looks for.
    struct Field {
        std::string name;
        Object* target = nullptr;
    };
    std::vector<Field> fields;
    // Runs parallel to callTargets: operation i is called on target i, so both lists must have the
    // same length before they are read together.
    std::vector<std::string> operations;
    std::vector<Object*> callTargets;

    // Records unset references as well; skipping them here would let a missing scene reference
    // pass unnoticed.
    void Visit(std::string_view name, RefBase& value) override {
        fields.push_back({std::string(name), value.GetObject()});
    }
    // Takes just the button's list of call targets and ignores other reference lists. Null entries
    // are kept, so that the indexes still match those of the operations.
    void Visit(std::string_view name, const RefListView& values) override {
        if (name != "onClickTargets") return;
        for (std::size_t i = 0; i < values.size(); ++i)
            callTargets.push_back(values.at(i).GetObject());
    }
    void Visit(std::string_view name, std::vector<std::string>& values) override {
        if (name == "onClickOperations") operations = values;
    }
};

// Returns a snapshot: later changes to the component do not reach it, and its pointers are good
// only while the scene that holds the objects is loaded.
RefCollector Collect(Component& component) {
    RefCollector collector;
    component.Reflect(collector);
    return collector;
}

// A component answers with the name of the object it sits on, so a field may refer to either kind
// and be compared the same way. Null or any other kind of object gives an empty string, because
// the casts then yield null.
std::string NameOf(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) return go->name();
    if (auto* c = dynamic_cast<Component*>(object)) return c->gameObject()->name();
    return {};
}

// Copies the pointers out first, so callers can activate objects or look up others without being
// inside the engine's walk. Inactive objects are included; the tests on hidden buttons and closed
// pages depend on that.
std::vector<GameObject*> AllObjects() {
    std::vector<GameObject*> all;
    Engine::Get().ForEachObject([&](GameObject& o) {
        // Returning true keeps the walk going to the next object.
        all.push_back(&o);
        return true;
    });
    return all;
}

}  // namespace

// The real "Theme_1" scene, loaded the way the command line starts a race: set the cross-scene
// values, then load the scene by name.
class RaceSceneTest : public GameTest {
protected:
    // Static, so the sounds are loaded once before the first test of the suite rather than for
    // each test.
    static void SetUpTestSuite() { SoundBank::Load(); }

    // The base prepares the engine first. Scenes left by an earlier test are dropped before the
    // real ones are registered, and the fixed seed makes random draws, such as the race level and
    // the payout, repeat from run to run.
    void SetUp() override {
        GameTest::SetUp();
        Engine::Get().UnregisterAllScenes();
        Random::InitState(7);
        GameScenes::RegisterAll();
    }

    // Level numbers count from 1 and buses from 0. The three statics must be written before the
    // load, since the scene is built from them, and the one step gives it a first frame. Calling
    // it again within a test loads a fresh scene and replaces both pointers, so anything kept from
    // the previous race must be fetched anew.
    void StartRace(bool singlePlayer, int levelNumber, int bus = 0) {
        Menu::isSinglePlayer = singlePlayer;
        LevelSelectionPage::CurrentLevel = levelNumber;
        UpgradePage::CurrentBusNo = bus;
        Engine::Get().LoadSceneNow("Theme_1");
        runner.Step(1);
        level = IngameManager::Obj.Get();
        ui = UIManager::Obj.Get();
        ASSERT_NE(level, nullptr);
        ASSERT_NE(ui, nullptr);
    }

    // Looked up on every call instead of cached, because the level places the bus at run time and
    // a new race places another. Needs a successful StartRace first.
    GameObject* Bus() const { return level->_player.Get(); }

    HeadlessRunner runner;
    // Both are null until StartRace has run and refer to the latest race only.
    IngameManager* level = nullptr;
    UIManager* ui = nullptr;
};

// Both cases run in one test, so the second also shows that a race can be loaded over another one
// without keeping its timer or track.
TEST_F(RaceSceneTest, SinglePlayerStartsWithTheLevelsTimeTrackAndBus) {
    struct Case {
        int level;
        const char* timer;
    };
    for (const Case& c : {Case{2, "01:20"}, Case{10, "03:00"}}) {
        SCOPED_TRACE(c.level);
        StartRace(true, c.level);
        EXPECT_EQ(ui->GameplayTimer->text, c.timer);
        // Asks the label's parent rather than the label, so the panel around the time and
        // everything above it must be showing too.
        EXPECT_TRUE(ui->GameplayTimer->gameObject()
                        ->transform()
                        ->parent()
                        ->gameObject()
                        ->activeInHierarchy());
        EXPECT_FALSE(level->Help->activeSelf());
        EXPECT_TRUE(level->Controlls->activeInHierarchy());
        EXPECT_TRUE(level->pauseBtn->activeInHierarchy());
        EXPECT_FALSE(level->BackBtn->activeSelf());
        EXPECT_FALSE(GameObject::FindIncludingInactive("RouteMap")->activeSelf());
        ASSERT_NE(level->_level.Get(), nullptr);
        ASSERT_NE(Bus(), nullptr);
        EXPECT_TRUE(Bus()->CompareTag("Player"));
        // An assertion rather than an expectation, because the loop below indexes all 15 entries.
        ASSERT_EQ(level->AllLevels.size(), 15u);
        // Only the played track's template was built; the others wait for a copy.
        for (int i = 0; i < 15; ++i) {
            // Levels count from 1 and the list from 0: for level 2 only index 1 may be built, and
            // indexes 0 and 2 to 14 must still wait.
            EXPECT_EQ(Engine::Get().TemplateWaits(*level->AllLevels[i]), i != c.level - 1) << i;
        }
        EXPECT_EQ(level->ALLBUSES.size(), 7u);
        EXPECT_EQ(level->ALLAIBUSES.size(), 3u);
        EXPECT_EQ(level->AllAiTraffic.size(), 5u);
        EXPECT_EQ(level->SkyBox.size(), 3u);
        // The on-screen controls drive the bus that the level placed.
        auto* controls = level->Controlls->GetComponent<OnScreenControls>();
        ASSERT_NE(controls, nullptr);
        // Controls bound to another vehicle, or to the template instead of the placed copy, would
        // look right on screen and steer nothing.
        EXPECT_EQ(controls->vehicle.Get(), Bus()->GetComponent<VehicleController>());
    }
}

// The two steps bracket the limit: after 4.8 s the help must still be there, after 5.2 s it must
// be gone. The margin of 0.2 s on either side absorbs the frame already spent in StartRace and
// rounding to whole frames.
TEST_F(RaceSceneTest, FirstLevelShowsItsHelpForFiveSeconds) {
    StartRace(true, 1);
    EXPECT_EQ(ui->GameplayTimer->text, "02:00");
    EXPECT_TRUE(level->Help->activeInHierarchy());
    runner.StepSeconds(4.8f);
    EXPECT_TRUE(level->Help->activeInHierarchy());
    runner.StepSeconds(0.4f);
    EXPECT_FALSE(level->Help->activeInHierarchy());
}

TEST_F(RaceSceneTest, RaceModeDrawsALevelHidesTheTimerAndReleasesAfterFiveSeconds) {
    // The 9 is deliberately outside the range checked next: if race mode kept the requested level
    // instead of drawing one from 1 to 5, the upper bound would fail.
    StartRace(false, 9);
    EXPECT_GE(LevelSelectionPage::CurrentLevel, 1);
    EXPECT_LE(LevelSelectionPage::CurrentLevel, 5);
    EXPECT_FALSE(ui->GameplayTimer->gameObject()->activeInHierarchy());
    EXPECT_FALSE(level->DamageBar->gameObject()->activeInHierarchy());
    EXPECT_TRUE(level->BackBtn->activeInHierarchy());
    EXPECT_FALSE(level->pauseBtn->activeSelf());
    EXPECT_TRUE(GameObject::Find("RouteMap") != nullptr);

    GameObject* opponent = level->_ai[0].Get();
    ASSERT_NE(opponent, nullptr);
    auto* driver = opponent->GetComponent<AiCarController>();
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(level->CountDown->activeInHierarchy());
    EXPECT_FALSE(level->Controlls->activeSelf());
    // The opponent is held by disabling its driver, so it cannot leave while the player's controls
    // are still hidden.
    EXPECT_FALSE(driver->enabled());

    // Nothing may be released at 4.8 s, and everything must be at 5.2 s: controls, opponent and
    // the end of the count-down belong to the same moment.
    runner.StepSeconds(4.8f);
    EXPECT_FALSE(level->Controlls->activeSelf());
    EXPECT_FALSE(driver->enabled());
    runner.StepSeconds(0.4f);
    EXPECT_TRUE(level->Controlls->activeInHierarchy());
    EXPECT_TRUE(driver->enabled());
    EXPECT_FALSE(level->CountDown->activeSelf());
    // Five seconds have passed and the text has not moved, so the clock is not merely hidden in
    // this mode but not running either.
    EXPECT_EQ(ui->GameplayTimer->text, "00:00");
}

TEST_F(RaceSceneTest, ReachingTheFinishOpensTheCompletePageOnceAndPays) {
    StartRace(true, 2);
    // Only the difference is checked later, so the test does not depend on how many coins the
    // store starts with.
    const int coinsBefore = StoreManager::GET_COINS();
    GameObject* finish = level->GameFinish.Get();
    ASSERT_NE(finish, nullptr);
    auto* sound = SoundManager::staticscript_soundMgr.Get();
    ASSERT_NE(sound, nullptr);

    // Moving the transform alone would leave the old velocity in the body, and the bus would drive
    // on from the new place. A bus without a body is just moved.
    auto teleport = [&](const Vector3& where) {
        Bus()->transform()->SetPosition(where);
        if (auto* body = Bus()->GetComponent<Rigidbody>()) body->SetVelocity(Vector3(0.0f));
    };
    // Kept from before the first teleport, so the bus can be taken out of the finish again later.
    const Vector3 start = Bus()->transform()->position();
    teleport(finish->transform()->position() + Vector3(0.0f, 1.0f, 0.0f));
    // Arrival is noticed while frames run, not by the teleport itself, hence the bounded wait. If
    // the flag never rises the test ends here instead of reading a page that did not open.
    ASSERT_TRUE(runner.StepUntil([&] { return ui->IsLevelComplete; }, 30));
    runner.Step(2);
    GameObject* page = ui->_levelComplete->gameObject();
    EXPECT_TRUE(page->activeInHierarchy());
    // The reward is drawn at random from 500 to 999, both included, so the exact sum is taken from
    // the store and the page must show that same number.
    const int paid = StoreManager::GET_COINS() - coinsBefore;
    EXPECT_GE(paid, 500);
    EXPECT_LE(paid, 999);
    EXPECT_EQ(ui->_levelComplete->CoinsEarn_Txt->text, std::to_string(paid));
    EXPECT_FALSE(ui->IsLevelFail);

    // A second arrival pays nothing more and opens nothing else.
    Bus()->SetActive(true);
    // The bus leaves the finish for a few frames first; otherwise the second teleport would be a
    // continued stay and not a new arrival.
    teleport(start);
    runner.Step(3);
    teleport(finish->transform()->position() + Vector3(0.0f, 1.0f, 0.0f));
    runner.Step(10);
    EXPECT_EQ(StoreManager::GET_COINS() - coinsBefore, paid);
    EXPECT_FALSE(ui->_levelfial->gameObject()->activeSelf());
}

// Checks the wiring by data alone: each reference against its field name, then each button's calls
// against the operation table of the component they name.
TEST_F(RaceSceneTest, EveryPageIsSetAndEveryButtonCallsAnExistingOperation) {
    StartRace(true, 3);
    EXPECT_NE(ui->_levelComplete.Get(), nullptr);
    EXPECT_NE(ui->_levelfial.Get(), nullptr);
    EXPECT_NE(ui->_pausepage.Get(), nullptr);
    EXPECT_NE(ui->_loadingpage.Get(), nullptr);
    EXPECT_NE(ui->_resumepage.Get(), nullptr);
    EXPECT_NE(ui->_QuitPage.Get(), nullptr);

    // Every scene reference of the race's own components is set and names its object after
    // the field; the pages start closed.
    std::vector<Component*> owners = {level, ui, SoundManager::staticscript_soundMgr.Get()};
    // The pages are of different classes, so the casts give the braced list one common element
    // type. The loop then goes back to Component and adds each page to the owners checked below.
    for (Object* page :
         {static_cast<Object*>(ui->_levelComplete.Get()),
          static_cast<Object*>(ui->_levelfial.Get()), static_cast<Object*>(ui->_pausepage.Get()),
          static_cast<Object*>(ui->_loadingpage.Get()), static_cast<Object*>(ui->_resumepage.Get()),
          static_cast<Object*>(ui->_QuitPage.Get())}) {
        auto* component = dynamic_cast<Component*>(page);
        ASSERT_NE(component, nullptr);
        EXPECT_FALSE(component->gameObject()->activeSelf()) << component->gameObject()->name();
        owners.push_back(component);
    }
    // Filled at run time rather than by the scene.
    const std::set<std::string> runtime = {"_player", "_level", "GameFinish"};
    for (Component* owner : owners) {
        ASSERT_NE(owner, nullptr);
        // The loop binds to a member of the temporary collector, which keeps the whole collector
        // alive until the loop ends.
        for (const auto& field : Collect(*owner).fields) {
            if (runtime.count(field.name)) continue;
            SCOPED_TRACE(std::string(owner->ClassName()) + "." + field.name);
            ASSERT_NE(field.target, nullptr);
            // For example, the level's field pauseBtn must refer to an object called pauseBtn. A
            // new scene reference therefore needs an object of the same name, or an entry in the
            // run-time set above.
            EXPECT_EQ(NameOf(field.target), field.name);
        }
    }

    int buttons = 0;
    for (GameObject* object : AllObjects()) {
        auto* button = object->GetComponent<Button>();
        if (!button) continue;
        ++buttons;
        SCOPED_TRACE(object->Path());
        const RefCollector wiring = Collect(*button);
        ASSERT_FALSE(wiring.callTargets.empty());
        // The loop below uses one index for both lists, so a length mismatch must stop the test
        // before it.
        ASSERT_EQ(wiring.callTargets.size(), wiring.operations.size());
        for (std::size_t i = 0; i < wiring.callTargets.size(); ++i) {
            auto* target = dynamic_cast<Component*>(wiring.callTargets[i]);
            ASSERT_NE(target, nullptr);
            // Calls are stored as text, so the compiler cannot notice a renamed or removed
            // operation; this lookup does.
            const OperationTable::Operation* op = target->Operations().Find(wiring.operations[i]);
            ASSERT_NE(op, nullptr) << target->ClassName() << "." << wiring.operations[i];
            // The wiring read here holds a target and a name but no argument, so the operation
            // must take none.
            EXPECT_EQ(op->arity, 0u);
        }
    }
    // A lower bound, so that the loop cannot pass by finding no buttons at all.
    EXPECT_GE(buttons, 20);
}

// The video buttons of the resume offer and the fail page call operations that do nothing yet:
// they stay hidden until they get a behaviour.
TEST_F(RaceSceneTest, ButtonsThatDoNothingStayHidden) {
    StartRace(true, 3);
    // The level-complete page's video doubles the coins and its share button opens the share
    // prompt; the other videos have nothing behind them yet.
    const std::set<std::string> idle = {"Canvas/_resumepage/Box/WatchVideoBtn",
                                        "Canvas/_levelfial/Box/WatchVideoBtn"};
    std::set<std::string> hidden;
    for (GameObject* object : AllObjects()) {
        auto* button = object->GetComponent<Button>();
        if (!button || !idle.count(object->Path())) continue;
        EXPECT_FALSE(object->activeSelf()) << object->Path();
        hidden.insert(object->Path());
    }
    // The loop skips paths it does not know, so a renamed or missing button would go unchecked.
    // Comparing the sets makes both paths turn up.
    EXPECT_EQ(hidden, idle);
}

TEST_F(RaceSceneTest, PagesOpenThroughTheirButtons) {
    StartRace(true, 2);
    // Looks up active objects only, so each press also proves that its button is on screen at that
    // point. The order of presses below matters: ContinueBtn can be found only once the pause page
    // is open.
    auto press = [](const char* path) {
        GameObject* object = GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->GetComponent<Button>()->Press()) << path;
    };
    press("pauseBtn");
    EXPECT_TRUE(ui->_pausepage->gameObject()->activeSelf());
    // No frame is stepped between the press and this check: the page and the time scale change
    // within the press itself.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    press("ContinueBtn");
    EXPECT_FALSE(ui->_pausepage->gameObject()->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // The steering toggle switches the control set between the wheel and the arrows.
    auto* controls = level->Controlls->GetComponent<OnScreenControls>();
    // The frame after the press lets the control set show one group and hide the other before the
    // objects are looked up.
    press("Steer");
    runner.Step(1);
    EXPECT_EQ(controls->controllerMode, OnScreenControls::ArrowButtons);
    EXPECT_TRUE(GameObject::Find("LeftBtn") != nullptr);
    EXPECT_TRUE(GameObject::Find("SteeringWheel") == nullptr);
    press("Steer");
    runner.Step(1);
    EXPECT_EQ(controls->controllerMode, OnScreenControls::SteeringWheel);
    EXPECT_TRUE(GameObject::Find("SteeringWheel") != nullptr);

    // The shield offer counts its ring down and closes itself after 4 s. The level flow keeps
    // its button hidden, so show it first.
    level->BoosterBtn->SetActive(true);
    press("BoosterBtn");
    EXPECT_TRUE(level->ShieldPopup->activeSelf());
    runner.StepSeconds(1.0f);
    // One of four seconds has passed, so the ring should be at 3/4 = 0.75; the tolerance covers a
    // frame or so of difference.
    EXPECT_NEAR(level->FullNitroImage->fillAmount(), 0.75f, 0.03f);
    EXPECT_EQ(level->NitroCountDownTxt->text, "4");
    // Together with the first second this makes 4.2 s, just past the 4 s limit.
    runner.StepSeconds(3.2f);
    EXPECT_FALSE(level->ShieldPopup->activeSelf());
}

TEST_F(RaceSceneTest, ChaseCameraFollowsTheBusFromBehindAndAbove) {
    StartRace(true, 2);
    GameObject* camera = GameObject::FindWithTag(Camera::MainCameraTag);
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->GetComponent<Camera>(), nullptr);
    runner.Step(2);
    const Transform* bus = Bus()->transform();
    // Points from the bus to the camera. Its height must exceed 2, and its projection on the bus's
    // heading must be below -5, which means more than 5 units behind. Using the heading rather
    // than a world axis keeps the check valid for whichever way the track starts.
    const Vector3 offset = camera->transform()->position() - bus->position();
    EXPECT_GT(offset.y, 2.0f);
    EXPECT_LT(glm::dot(offset, bus->forward()), -5.0f);
    // It looks towards the bus.
    EXPECT_GT(glm::dot(camera->transform()->forward(), glm::normalize(-offset)), 0.95f);
}

// Ends the race by calling the page directly instead of driving, so only the path from the page to
// the sound and ad managers is exercised.
TEST_F(RaceSceneTest, ResultJinglesAndPageReportsGoThroughTheirSingletons) {
    StartRace(true, 2);
    SoundManager* sound = SoundManager::staticscript_soundMgr.Get();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->audio_ingame->isPlaying());
    // The hooks are callables set from elsewhere; an empty one would leave the result without its
    // jingle or actions.
    ASSERT_TRUE(RaceHooks::LevelWin);
    ASSERT_TRUE(RaceHooks::RunActions);
    // Without the ad manager (a race started from the command line) the report is skipped.
    RaceHooks::ReportPage(RaceHooks::InGame, 2, 0);
    // Added after the scene is running, so the report must look up the manager when it is made and
    // not when the race loads.
    auto* ads = GameObject::Create("AdManager")->AddComponent<AdManager>();
    ads->AdInPages = {1, 0, 0, 0, 0, 0};
    ui->ShowLevelComplete();
    EXPECT_TRUE(sound->audio_levelWin->isPlaying());
    EXPECT_FALSE(sound->audio_ingame->isPlaying());
    // The page type and level arrive through the report hook; level 2 is the one passed to
    // StartRace.
    EXPECT_EQ(ads->CurrentPageType, PageType::LC);
    EXPECT_EQ(ads->CurrentLvlNo, 2);
}

TEST_F(RaceSceneTest, HudAndPagesFitTheScreenAtEveryWindowSize) {
    StartRace(true, 1);
    // The HUD's panels and buttons do not cover each other (the help sits above the controls).
    for (const Vector2 size :
         {Vector2(1280.0f, 720.0f), Vector2(800.0f, 600.0f), Vector2(500.0f, 700.0f)}) {
        Screen::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y));
        runner.Step(1);  // the HUD lays itself out for the new size
        std::vector<GameObject*> hud;
        for (const char* name :
             {"pauseBtn", "DamageBarHolder", "TimerHolder", "Steer", "Help", "GasBtn", "BrakeBtn",
              "SteeringWheel", "Speedometer", "BoosterBtn"}) {
            // Some of these are hidden at this point, such as the booster button, yet they must
            // not overlap the others when they appear, so inactive ones are looked up too.
            GameObject* object = GameObject::FindIncludingInactive(name);
            ASSERT_NE(object, nullptr) << name;
            hud.push_back(object);
        }
        for (std::size_t i = 0; i < hud.size(); ++i) {
            // Starting at i + 1 compares each pair once and nothing with itself: 10 names give 45
            // pairs per window size.
            for (std::size_t j = i + 1; j < hud.size(); ++j) {
                const Rect a = hud[i]->GetComponent<RectTransform>()->rect();
                const Rect b = hud[j]->GetComponent<RectTransform>()->rect();
                // Two rectangles are apart when one ends before the other begins on either axis.
                // Touching edges count as apart: a panel ending at x = 100 does not cover one
                // starting at x = 100.
                const bool apart = a.max().x <= b.min.x || b.max().x <= a.min.x ||
                                   a.max().y <= b.min.y || b.max().y <= a.min.y;
                EXPECT_TRUE(apart) << hud[i]->name() << " covers " << hud[j]->name() << " at "
                                   << size.x << "x" << size.y;
            }
        }
    }
    std::vector<GameObject*> pages = {
        ui->_levelComplete->gameObject(), ui->_levelfial->gameObject(),
        ui->_pausepage->gameObject(),     ui->_resumepage->gameObject(),
        ui->_QuitPage->gameObject(),      ui->_loadingpage->gameObject(),
        level->ShieldPopup.Get()};
    // All are opened together because only their bounds are measured here, not which lies on top.
    // A closed page would be skipped by the filter below and never measured.
    for (GameObject* page : pages) page->SetActive(true);
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1280, 720}, Size{800, 600}, Size{500, 700}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Screen::SetResolution(size.width, size.height);
        int checked = 0;
        for (GameObject* object : AllObjects()) {
            const auto* rect = object->GetComponent<RectTransform>();
            // Measures what is shown on a canvas: objects without a rectangle, hidden ones and
            // those outside any canvas have no place on the screen to compare.
            if (!rect || !object->activeInHierarchy() || !rect->canvas()) continue;
            const Rect area = rect->rect();
            // Compared with the object's own canvas, whose units may differ from window pixels.
            // The half unit allowed at each edge absorbs rounding.
            const Rect screen = rect->canvas()->rect();
            SCOPED_TRACE(object->Path());
            // Markers slide along the progress bar and may leave it; everything else stays.
            EXPECT_GE(area.min.x, screen.min.x - 0.5f);
            EXPECT_GE(area.min.y, screen.min.y - 0.5f);
            EXPECT_LE(area.max().x, screen.max().x + 0.5f);
            EXPECT_LE(area.max().y, screen.max().y + 0.5f);
            ++checked;
        }
        // Guards against a filter that skips nearly everything and leaves the bounds untested.
        EXPECT_GT(checked, 80);
    }
}

TEST_F(RaceSceneTest, EveryButtonClicksButTheDrivingControlsStayQuiet) {
    // Page and HUD buttons play the click before they act, as the menu's do; the pedals, the
    // arrows and the wheel are held, not clicked.
    StartRace(true, 2);
    SoundManager* sound = SoundManager::staticscript_soundMgr.Get();
    ASSERT_NE(sound, nullptr);
    const Transform* controls = level->Controlls->transform();
    int clicking = 0;
    for (GameObject* object : AllObjects()) {
        auto* button = object->GetComponent<Button>();
        if (!button) continue;
        SCOPED_TRACE(object->Path());
        const RefCollector wiring = Collect(*button);
        ASSERT_FALSE(wiring.operations.empty());
        // Whatever sits below the controls object counts as a driving control, so a new pedal
        // placed there is expected to be quiet and a button placed elsewhere to click.
        if (object->transform()->IsChildOf(controls)) {
            EXPECT_FALSE(button->Calls(sound, "ButtonSound"));
            continue;
        }
        // The click must come first, so that it is heard even if the operation after it closes the
        // page or leaves the scene. The count rules out a second click added further down the
        // list.
        EXPECT_EQ(wiring.operations.front(), "ButtonSound");
        EXPECT_EQ(wiring.callTargets.front(), sound);
        EXPECT_EQ(std::count(wiring.operations.begin(), wiring.operations.end(), "ButtonSound"), 1);
        ++clicking;
    }
    EXPECT_GE(clicking, 20);
    // The sound must be silent beforehand, or the check after the press would prove nothing.
    ASSERT_FALSE(sound->audio_btn->isPlaying());
    ASSERT_TRUE(GameObject::Find("pauseBtn")->GetComponent<Button>()->Press());
    EXPECT_TRUE(sound->audio_btn->isPlaying());
    EXPECT_TRUE(ui->_pausepage->gameObject()->activeSelf()) << "and the button still does its job";
}

TEST_F(RaceSceneTest, PausePageSwitchesTheSoundAndKeepsTheVolumesForNextTime) {
    StartRace(true, 2);
    ui->ShowPausePage();
    runner.Step(1);
    auto* toggle = GameObject::Find("SoundClick")->GetComponent<Button>();
    Text* label = GameObject::Find("mText_sound")->GetComponent<Text>();
    EXPECT_EQ(label->text, "SOUND OFF") << "the switch offers what a press does";
    ASSERT_TRUE(toggle->Press());
    EXPECT_EQ(AudioListener::volume, 0.0f);
    EXPECT_EQ(label->text, "SOUND ON");
    ASSERT_TRUE(toggle->Press());
    EXPECT_EQ(AudioListener::volume, 1.0f);

    // The sliders start where the player left them and keep what they are moved to.
    auto* music = GameObject::Find("MusicSlider")->GetComponent<Slider>();
    auto* effects = GameObject::Find("EffectsSlider")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(music->value(), 1.0f);
    music->SetValue(0.25f);
    effects->SetValue(0.6f);
    // Gives the moved sliders a frame before the stored and the audible values are read.
    // Preferences hold whole percentages: 0.25 becomes 25 and 0.6 becomes 60.
    runner.Step(1);
    EXPECT_EQ(PrefsStore::GetInt("MusicVolume"), 25);
    EXPECT_EQ(PrefsStore::GetInt("EffectsVolume"), 60);
    EXPECT_FLOAT_EQ(AudioListener::GroupVolume(AudioGroup::Music), 0.25f);
    EXPECT_FLOAT_EQ(AudioListener::GroupVolume(AudioGroup::Effects), 0.6f);
    // The sliders act on groups, so each source must belong to the right one to be affected by
    // them.
    EXPECT_EQ(SoundManager::staticscript_soundMgr->audio_ingame->group, AudioGroup::Music);
    EXPECT_EQ(SoundManager::staticscript_soundMgr->audio_btn->group, AudioGroup::Effects);

    // The next race starts at those volumes, a damaged setting at the nearest end.
    AudioListener::ResetGroupVolumes();
    // The group volumes were just reset, so the next race can get 0.25 only from the stored 25.
    // The 900 would mean a volume of 9.0 and has to end at 1.0.
    PrefsStore::SetInt("EffectsVolume", 900);
    StartRace(true, 3);
    EXPECT_FLOAT_EQ(AudioListener::GroupVolume(AudioGroup::Music), 0.25f);
    EXPECT_FLOAT_EQ(AudioListener::GroupVolume(AudioGroup::Effects), 1.0f);
    ui->ShowPausePage();
    runner.Step(1);
    EXPECT_FLOAT_EQ(GameObject::Find("MusicSlider")->GetComponent<Slider>()->value(), 0.25f);
}

TEST_F(RaceSceneTest, HudShowsTheSpeedAndTheHealthAsNumbers) {
    StartRace(true, 2);
    auto* speed = GameObject::Find("SpeedText")->GetComponent<Text>();
    auto* health = GameObject::Find("HealthText")->GetComponent<Text>();
    runner.StepSeconds(6.0f);  // the count-down and the help are over
    EXPECT_EQ(speed->text, "0") << "standing at the start";
    EXPECT_EQ(health->text, "100");
    // 25 m/s times 3.6 is 90 km/h. The tolerance of 5 leaves room for the speed lost to drag and
    // contact during the one frame.
    Bus()->GetComponent<Rigidbody>()->SetVelocity(Bus()->transform()->forward() * 25.0f);
    runner.Step(1);
    EXPECT_NEAR(std::stoi(speed->text), 90, 5);
    // The field holds the health that is left, not the damage taken: 70 is shown as 70, and -20 as
    // 0.
    level->DamageAmount = 70.0f;
    runner.Step(1);
    EXPECT_EQ(health->text, "70");
    level->DamageAmount = -20.0f;
    runner.Step(1);
    EXPECT_EQ(health->text, "0") << "never below nothing";
}

// Tracks read ahead while the window opens serve the next load of the folder they were read
// from, once: a later load, or a load of another folder, reads the files again.
TEST_F(RaceSceneTest, PrefetchedTracksServeOneLoadOfTheirOwnFolder) {
    // A writable array and not a literal, because mkdtemp replaces the X characters in place with
    // the name it creates.
    char pattern[] = "/tmp/busrace-prefetch-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path copy = pattern;
    const std::filesystem::path shipped = RaceSceneBuilder::LevelsDirectory();
    for (int n = 1; n <= TrackLoader::LevelCount; ++n) {
        std::filesystem::copy_file(TrackLoader::LevelFile(shipped, n),
                                   TrackLoader::LevelFile(copy, n));
    }
    // Returns the track error of this load; an empty string means that all tracks were read.
    const auto load = [] {
        Engine::Get().LoadSceneNow("Theme_1");
        return RaceSceneBuilder::TrackError();
    };
    // Overwrites track 5 with an unfinished JSON object. The temporary stream is closed at the end
    // of the statement, so the next load sees the new content.
    const auto breakFile = [&] { std::ofstream(TrackLoader::LevelFile(copy, 5)) << "{"; };
    // Set by hand because StartRace asserts a working level, while one of the loads here is meant
    // to fail.
    Menu::isSinglePlayer = true;
    LevelSelectionPage::CurrentLevel = 1;

    // The read-ahead happens while the copy is still intact and serves the first load. The file is
    // broken only afterwards, so the error of the second load proves that it went back to the
    // disk.
    RaceSceneBuilder::SetLevelsDirectory(copy);
    RaceSceneBuilder::PrefetchTracks();
    EXPECT_EQ(load(), "");
    breakFile();
    EXPECT_NE(load().find("05.json"), std::string::npos) << "read again, not the old read";

    // Now the read-ahead holds the broken track 5. If it were used despite the change of folder,
    // the load would report that error. The switch also leaves the shipped folder set for the
    // tests that follow.
    RaceSceneBuilder::PrefetchTracks();
    RaceSceneBuilder::SetLevelsDirectory(shipped);
    EXPECT_EQ(load(), "") << "a read of another folder is not used";
    EXPECT_NE(IngameManager::Obj.Get(), nullptr);
    std::filesystem::remove_all(copy);
}
