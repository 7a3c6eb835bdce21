#include "RaceFixture.h"

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/OnScreenControls.h"
#include "platform/vehicle/VehicleController.h"
#include "race/CheckTrigger.h"
#include "race/IngamQuitPage.h"
#include "race/IngameManager.h"
#include "race/LevelCompletePage.h"
#include "race/LevelFailPage.h"
#include "race/PausePage.h"
#include "race/RaceHooks.h"
#include "race/ResumePage.h"
#include "race/RouteMap.h"
#include "race/UIManager.h"
#include "state/LoadingPage.h"

using namespace br;

namespace {

// The position is local: relative to the parent when there is one, otherwise a world position.
GameObject* Make(const char* name, Transform* parent = nullptr, Vector3 position = Vector3(0.0f)) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    return object;
}

BoxCollider* AddBox(GameObject* object, Vector3 size, bool trigger = false) {
    auto* box = object->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
}

Text* AddText(const char* name, Transform* parent) {
    return Make(name, parent)->AddComponent<Text>();
}

}  // namespace

void RaceFixture::SetUp() {
    GameTest::SetUp();
    // The "Theme_1" builder registered below captures this fixture, so registrations from an
    // earlier test must go before new ones are made.
    Engine::Get().UnregisterAllScenes();
    // A fixed seed makes random draws repeat from run to run, whatever ran before.
    Random::InitState(20240611);

    // The hooks write into this fixture's members. Those start empty with each new fixture but are
    // not cleared here, so a test that calls SetUp() again in its body goes on adding to the same
    // reports and jingle counts.
    RaceHooks::RunActions = [this](int page, int levelNumber, int score) {
        reports.push_back({page, levelNumber, score});
    };
    RaceHooks::LevelWin = [this] { ++winJingles; };
    RaceHooks::LevelFail = [this] { ++failJingles; };

    // These two are static and outlive the fixture, so they have to be reset by hand.
    menuLoads = 0;
    raceLoads = 0;
    Engine::Get().RegisterScene("Menu", 1, [](Scene&) {
        ++menuLoads;
        GameObject::Create("MenuRoot");
    });
    Engine::Get().RegisterScene("Theme_1", -1, [this](Scene&) {
        ++raceLoads;
        BuildRace();
    });
}

std::string RaceFixture::ActiveScene() const {
    return SceneManager::GetActiveScene().name();
}

GameObject* RaceFixture::Bus() const {
    // Null until BuildRace() has created the level controller. The bus returned is the
    // controller's own player, not the template made below.
    return level ? level->_player.Get() : nullptr;
}

GameObject* RaceFixture::Opponent() const {
    return level ? level->_ai[0].Get() : nullptr;
}

void RaceFixture::Teleport(GameObject* object, const Vector3& position) {
    object->transform()->SetPosition(position);
    // Old speed would carry the object away from the target in the next physics step. Objects
    // without a Rigidbody are just moved.
    if (auto* body = object->GetComponent<Rigidbody>()) body->SetVelocity(Vector3(0.0f));
}

void RaceFixture::BuildRace() {
    Engine& engine = Engine::Get();
    // Components are added first and their fields filled in afterwards, so the whole wiring stays
    // between BeginBuild() and EndBuild(), ahead of the creation step.
    engine.BeginBuild();

    // Templates: the bus, the opponent and the track.
    GameObject* bus = Make("Bus");
    bus->SetTag("Player");
    bus->AddComponent<Rigidbody>()->mass = 1000.0f;
    AddBox(bus, Vector3(2.5f, 3.0f, 10.0f));
    auto* vehicle = bus->AddComponent<VehicleController>();
    vehicle->maxSpeed = 90.0f;
    auto* contacts = bus->AddComponent<CheckTrigger>();
    contacts->ShieldEffect = Make("ShieldEffect", bus->transform());
    bus->SetActive(false);

    GameObject* opponent = Make("AiBus");
    opponent->SetTag("AI");
    opponent->AddComponent<Rigidbody>()->mass = 1000.0f;
    AddBox(opponent, Vector3(2.5f, 3.0f, 10.0f));
    opponent->AddComponent<AiCarController>();
    Make("MyPosi", opponent->transform(), Vector3(0.0f, 4.0f, 0.0f))
        ->AddComponent<TextMesh>()
        ->text = "AI";
    opponent->SetActive(false);

    GameObject* track = Make("Track");
    // One unit high and centred at -0.5, the ground has its surface at y = 0.
    AddBox(Make("Ground", track->transform(), Vector3(0.0f, -0.5f, 0.0f)),
           Vector3(400.0f, 1.0f, 400.0f));
    // At 1.6 the 3-high bus box has its underside at 0.1, just clear of the ground. The opponent's
    // marker is 10 to the side, which leaves 7.5 between two boxes 2.5 wide.
    Make("Player_posi", track->transform(), Vector3(0.0f, 1.6f, 0.0f));
    Make("AI_Posi_1", track->transform(), Vector3(10.0f, 1.6f, 0.0f));
    // The place comes from a member, so a test can move the finish by changing it before
    // BuildRace(). With the default z of 100 the zone spans 98 to 102, and a 10-long bus touches
    // it once its centre reaches 93.
    GameObject* finishZone = Make("FinishZone", track->transform(), finishPosition);
    finishZone->SetTag("Finish");
    // As a trigger the zone reports the overlap but doesn't block the bus.
    AddBox(finishZone, Vector3(30.0f, 10.0f, 4.0f), true);
    finishZone->AddComponent<CheckTrigger>();
    track->SetActive(false);

    // The HUD.
    GameObject* manager = Make("IngameManager");
    level = manager->AddComponent<IngameManager>();
    // The bus and opponent lists hold a single entry each, so index 0 is the only valid choice.
    level->ALLBUSES = {bus};
    level->ALLAIBUSES = {opponent};
    // All 15 entries share one track, so tests can change the level number without changing the
    // road.
    level->AllLevels.assign(15, track);
    level->SkyBox = {Sky::PresetMaterial(0), Sky::PresetMaterial(1), Sky::PresetMaterial(2)};
    countDown = Make("CountDown");
    help = Make("Help");
    help->SetActive(false);
    controls = Make("Controlls");
    controls->AddComponent<OnScreenControls>();
    level->CountDown = countDown;
    level->Help = help;
    level->pauseBtn = Make("pauseBtn");
    level->BackBtn = Make("BackBtn");
    level->ShieldPopup = Make("ShieldPopup");
    level->ShieldPopup->SetActive(false);
    level->BoosterBtn = Make("BoosterBtn");
    level->BoosterEffect = Make("BoosterEffect");
    level->Controlls = controls;
    damageBar = Make("DamageBar", Make("DamageBarHolder")->transform())->AddComponent<Image>();
    level->DamageBar = damageBar;
    // This image and the countdown text are children of the popup, so they stay hidden until it is
    // shown.
    level->FullNitroImage =
        Make("FullNitroImage", level->ShieldPopup->transform())->AddComponent<Image>();
    level->NitroCountDownTxt = AddText("NitroCountDownTxt", level->ShieldPopup->transform());

    // The pages.
    GameObject* pages = Make("UIManager");
    ui = pages->AddComponent<UIManager>();
    timerText = AddText("GameplayTimer", Make("TimerHolder")->transform());
    ui->GameplayTimer = timerText;
    steerIcon = Make("Steer")->AddComponent<Image>();
    ui->Steer = steerIcon;
    ui->SteerImg.name = "steer";
    ui->ArrowIMg.name = "arrow";

    GameObject* completeObject = Make("LevelCompletePage");
    complete = completeObject->AddComponent<LevelCompletePage>();
    scoreText = AddText("LevelScore_Txt", completeObject->transform());
    rewardText = AddText("RaceReward_Txt", completeObject->transform());
    coinsText = AddText("CoinsEarn_Txt", completeObject->transform());
    complete->LevelScore_Txt = scoreText;
    complete->RaceReward_Txt = rewardText;
    complete->CoinsEarn_Txt = coinsText;
    titleText = AddText("Title_Txt", completeObject->transform());
    titleText->text = "LEVEL COMPLETE";
    complete->Title_Txt = titleText;
    complete->Loading = Make("Loading", completeObject->transform());
    complete->WatchVideoBtn = Make("WatchVideoBtn", completeObject->transform());
    ui->_levelComplete = complete;

    GameObject* failObject = Make("LevelFailPage");
    fail = failObject->AddComponent<LevelFailPage>();
    fail->Loading = Make("Loading", failObject->transform());
    failReasonText = AddText("Reason_Txt", failObject->transform());
    fail->Reason_Txt = failReasonText;
    ui->_levelfial = fail;

    GameObject* pauseObject = Make("PausePage");
    pause = pauseObject->AddComponent<PausePage>();
    pause->Loading = Make("Loading", pauseObject->transform());
    ui->_pausepage = pause;

    GameObject* resumeObject = Make("ResumePage");
    resume = resumeObject->AddComponent<ResumePage>();
    resume->ResumeNowBtn = Make("ResumeNowBtn", resumeObject->transform());
    resume->WatchVideoBtn = Make("WatchVideoBtn", resumeObject->transform());
    resume->FillImage = Make("FillImage", resumeObject->transform())->AddComponent<Image>();
    resumeTitle = AddText("Tittle", resumeObject->transform());
    resume->Tittle = resumeTitle;
    ui->_resumepage = resume;

    quit = Make("IngamQuitPage")->AddComponent<IngamQuitPage>();
    ui->_QuitPage = quit;
    loading = Make("LoadingPage")->AddComponent<LoadingPage>();
    ui->_loadingpage = loading;

    // The progress bar; the markers are found by name.
    GameObject* bar = Make("RouteMap");
    routeMap = bar->AddComponent<RouteMap>();
    // The bar is 200 long and centred on its parent, so half-way is x = 0. Both markers are first
    // placed there, one 5 above the bar and one 5 below.
    barStart = Make("Bar_Start", bar->transform(), Vector3(-100.0f, 0.0f, 0.0f));
    barFinish = Make("Bar_Finish", bar->transform(), Vector3(100.0f, 0.0f, 0.0f));
    playerMarker = Make("Player_Car_Map", bar->transform(), Vector3(0.0f, 5.0f, 0.0f));
    aiMarker = Make("AI_Car_Map_1", bar->transform(), Vector3(0.0f, -5.0f, 0.0f));
    routeMap->Bar_Start = barStart;
    routeMap->Bar_Finish = barFinish;

    engine.EndBuild();

    // Pages are hidden only after EndBuild(), so they are still active during the creation step. A
    // page found open later was therefore opened by the race.
    for (GameObject* page : {completeObject, failObject, pauseObject, resumeObject,
                             quit->gameObject(), loading->gameObject()}) {
        page->SetActive(false);
    }
    // The zone made above sits under the track template, which was switched off, so the finish is
    // looked up by tag once the creation step has run.
    finish = GameObject::FindWithTag("Finish");
}
