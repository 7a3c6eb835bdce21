/*
 * Builds by hand the small world that the traffic tests run in: a floor, the level objects and a
 * kinematic bus, then on request a line of trigger waypoints, cars and solid blocks. SetUp makes
 * the fixed part; a test adds its route and cars and calls StartScene, which needs the manager
 * from SetUp to come alive in one frame before it can hand over the bus. The readers at the end
 * take a car's speed and position from its driver component.
 */
#include "TrafficTestScene.h"

#include <glm/geometric.hpp>

#include "content/GameLayers.h"
#include "menu/LevelSelectionPage.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "race/IngameManager.h"
#include "race/MovingAICar.h"
#include "race/UIManager.h"
#include "scenes/VehicleTemplates.h"

using namespace br;

void TrafficScene::SetUp() {
    GameTest::SetUp();
    carTemplate = nullptr;
    // The fixed seed makes random draws repeat from one run to the next.
    Random::InitState(7);
    // Level 0 has no time limit, so the level timer never opens a page during a test.
    LevelSelectionPage::CurrentLevel = 0;

    Engine::Get().BeginBuild();
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(Layers::Road);
    auto* floor = ground->AddComponent<BoxCollider>();
    floor->size = Vector3(400.0f, 1.0f, 3000.0f);
    // The box is 1 high and centred at -0.5, so its top face lies at y = 0. Along z it reaches
    // 1500 either way from 1000, that is from -500 to 2500.
    floor->center = Vector3(0.0f, -0.5f, 1000.0f);

    manager = GameObject::Create("IngameManager");
    manager->AddComponent<IngameManager>();
    manager->AddComponent<UIManager>();

    bus = GameObject::Create("Bus");
    bus->SetTag("Player");
    auto* busBox = bus->AddComponent<BoxCollider>();
    busBox->size = Vector3(2.5f, 3.0f, 10.0f);
    busBox->center = Vector3(0.0f, 1.5f, 0.0f);
    auto* busBody = bus->AddComponent<Rigidbody>();
    // Gravity and contacts do not move a kinematic body, so the bus stays where a test puts it,
    // even at its parking place, which is beyond the end of the floor.
    busBody->isKinematic = true;
    // Far away unless a test brings it near.
    bus->transform()->SetPosition(Vector3(150.0f, 0.0f, -2000.0f));
    Engine::Get().EndBuild();
}

void TrafficScene::BuildRoute(const std::vector<float>& zs) {
    Engine::Get().BeginBuild();
    route = GameObject::Create("AI_START_WAYPOINT");
    for (std::size_t i = 0; i < zs.size(); ++i) {
        GameObject* point = GameObject::Create("START_" + std::to_string(i), route->transform());
        point->SetTag("Waypoint");
        point->transform()->SetPosition(Vector3(0.0f, 0.0f, zs[i]));
        auto* box = point->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vector3(3.6f, 3.0f, 1.5f);
        box->center = Vector3(0.0f, 1.5f, 0.0f);
        point->AddComponent<MeshRenderer>();
    }
    Engine::Get().EndBuild();
}

GameObject* TrafficScene::MakeCarTemplate(const std::string& name, int model) {
    GameObject* root = VehicleTemplates::TrafficCar(model);
    root->SetName(name);
    return root;
}

MovingAICar* TrafficScene::SpawnCar(float z, float heading) {
    // Later calls in the same test copy the template built here, so the cars of one test share a
    // model.
    if (!carTemplate) carTemplate = MakeCarTemplate();
    GameObject* car = Instantiate(*carTemplate);
    car->SetActive(true);
    car->transform()->SetPosition(Vector3(0.0f, 0.0f, z));
    car->transform()->SetEulerAngles(Vector3(0.0f, heading, 0.0f));
    // The driver sits on the first child of the copy, not on its root. BodyOf and Z therefore read
    // that child.
    return car->transform()->GetChild(0)->gameObject()->GetComponent<MovingAICar>();
}

GameObject* TrafficScene::MakeBlock(const std::string& name, const std::string& tag,
                                    const Vector3& position, float heading) {
    GameObject* block = GameObject::Create(name);
    block->SetTag(tag);
    block->transform()->SetPosition(position);
    block->transform()->SetEulerAngles(Vector3(0.0f, heading, 0.0f));
    auto* box = block->AddComponent<BoxCollider>();
    box->size = Vector3(9.0f, 4.0f, 1.0f);
    box->center = Vector3(0.0f, 2.0f, 0.0f);
    return block;
}

void TrafficScene::PlaceBus(const Vector3& position) {
    bus->transform()->SetPosition(position);
}

void TrafficScene::StartScene() {
    runner.Step(1);
    // A failed ASSERT leaves just this function, before the null handle is used; the calling test
    // itself carries on.
    ASSERT_TRUE(IngameManager::Obj);
    IngameManager::Obj->_player = bus;
}

Rigidbody* TrafficScene::BodyOf(MovingAICar* car) {
    return car->GetComponent<Rigidbody>();
}

float TrafficScene::Speed(MovingAICar* car) {
    // The length covers all three axes, so falling counts as speed too.
    return glm::length(BodyOf(car)->velocity());
}

float TrafficScene::Z(MovingAICar* car) {
    return car->transform()->position().z;
}
