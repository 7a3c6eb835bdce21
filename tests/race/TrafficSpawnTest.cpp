/*
 * Checks how roadside spawners turn inactive car templates into live traffic when the bus comes
 * near. The tests start the scene, fill the manager's template list, place spawners along the road
 * and move the bus. Spawners share that list and one static index into it, so the order in which
 * the bus reaches them decides which template each one copies.
 */
#include <string>
#include <vector>

#include "TrafficTestScene.h"
#include "platform/core/Engine.h"
#include "race/IngameManager.h"
#include "race/MovingAICar.h"
#include "race/SpawnAiTraffic.h"

using namespace br;

namespace {

class TrafficSpawnTest : public TrafficScene {
protected:
    // Simple templates named "Car0".."CarN-1": a root with an empty first child.
    void MakeTemplates(int count) {
        // The list belongs to the scene's manager, so StartScene() has to come first.
        Engine::Get().BeginBuild();
        for (int i = 0; i < count; ++i) {
            GameObject* root = GameObject::Create("Car" + std::to_string(i));
            GameObject::Create("Body", root->transform());
            // Templates stay inactive, which keeps them out of SpawnedCars() even though their
            // copies bear the same names.
            root->SetActive(false);
            IngameManager::Obj->AllAiTraffic.emplace_back(root);
        }
        Engine::Get().EndBuild();
    }
    SpawnAiTraffic* MakeSpawner(float z, bool endTraffic = false) {
        // The count before the push serves as the index, so names run Spawner_0, Spawner_1 and so
        // on.
        GameObject* marker = GameObject::Create("Spawner_" + std::to_string(spawners.size()));
        marker->transform()->SetPosition(Vector3(4.0f, 0.0f, z));
        marker->transform()->SetEulerAngles(Vector3(0.0f, endTraffic ? 180.0f : 0.0f, 0.0f));
        auto* spawner = marker->AddComponent<SpawnAiTraffic>();
        spawner->EndTraffic = endTraffic;
        spawners.push_back(spawner);
        return spawner;
    }
    // Names of the active root objects copied from templates, in creation order.
    static std::vector<std::string> SpawnedCars() {
        std::vector<std::string> names;
        // Only active roots count: this leaves out the templates and the child parts of each copy.
        Engine::Get().ForEachObject([&](GameObject& object) {
            if (object.activeInHierarchy() && !object.transform()->parent() &&
                object.name().rfind("Car", 0) == 0) {
                names.push_back(object.name());
            }
            return true;
        });
        return names;
    }

    std::vector<SpawnAiTraffic*> spawners;
};

TEST_F(TrafficSpawnTest, SpawnsOnceWhenTheBusComesWithin200) {
    StartScene();
    MakeTemplates(2);
    SpawnAiTraffic* spawner = MakeSpawner(250.0f);

    PlaceBus(Vector3(4.0f, 0.0f, 0.0f));  // 250 away
    runner.StepSeconds(2.0f);
    EXPECT_FALSE(spawner->isOnce);
    EXPECT_TRUE(SpawnedCars().empty());

    PlaceBus(Vector3(4.0f, 0.0f, 51.0f));  // 199 away
    runner.StepSeconds(0.6f);
    EXPECT_TRUE(spawner->isOnce);
    ASSERT_EQ(SpawnedCars(), std::vector<std::string>{"Car0"});
    EXPECT_FALSE(spawner->IsInvoking("CheckPlayer"));

    // The car takes the spawner's pose; the spawner never spawns again.
    GameObject* car = GameObject::Find("Car0");
    EXPECT_NEAR(car->transform()->position().z, 250.0f, 1e-3f);
    // The bus now stands right at the spawner, yet a used one has stopped polling and adds no
    // second car.
    PlaceBus(Vector3(4.0f, 0.0f, 250.0f));
    runner.StepSeconds(2.0f);
    EXPECT_EQ(SpawnedCars().size(), 1u);
}

TEST_F(TrafficSpawnTest, TemplatesAreUsedInListOrderSharedByEverySpawner) {
    StartScene();
    MakeTemplates(4);
    for (int i = 0; i < 6; ++i) MakeSpawner(300.0f + 300.0f * static_cast<float>(i));
    runner.Step(1);

    // The bus drives past the spawners one after another.
    for (int i = 0; i < 6; ++i) {
        // Each stop is 100 short of the next spawner and 400 short of the one after, so exactly
        // one new spawner comes within 200. For i = 1 the bus is at 500, with spawners at 600 and
        // 900.
        PlaceBus(Vector3(4.0f, 0.0f, 300.0f * static_cast<float>(i + 1) - 100.0f));
        runner.StepSeconds(0.6f);
        EXPECT_EQ(static_cast<int>(SpawnedCars().size()), i + 1) << "after spawner " << i;
    }
    EXPECT_EQ(SpawnedCars(),
              (std::vector<std::string>{"Car0", "Car1", "Car2", "Car3", "Car0", "Car1"}));
    // Six spawns over four templates leave the index at 6 - 4 = 2.
    EXPECT_EQ(IngameManager::StartTrafficIndex, 2);
}

TEST_F(TrafficSpawnTest, EndTrafficIsWrittenIntoTheTemplateBeforeTheCopy) {
    BuildRoute({0.0f, 100.0f});
    Engine::Get().BeginBuild();
    // The oncoming route must exist before the spawn, because the copy looks for its waypoints as
    // it is created.
    GameObject* oncomingRoute = GameObject::Create("AI_END_WAYPOINT");
    GameObject::Create("END_000", oncomingRoute->transform());
    Engine::Get().EndBuild();
    StartScene();
    GameObject* car = MakeCarTemplate("Car0");
    IngameManager::Obj->AllAiTraffic.emplace_back(car);
    // With the bus at 0 only the spawner at 100 is in range. The one at 400 fires after the bus
    // moves to 300 and, with a single template in the list, writes its own flags over the same
    // template.
    MakeSpawner(100.0f, true);
    MakeSpawner(400.0f, false);

    PlaceBus(Vector3(4.0f, 0.0f, 0.0f));
    runner.StepSeconds(0.6f);
    auto* templateDriver = car->transform()->GetChild(0)->gameObject()->GetComponent<MovingAICar>();
    EXPECT_TRUE(templateDriver->EndWay);
    EXPECT_TRUE(templateDriver->Istwoway);
    // The copy chose its waypoint set at creation from the flags it was copied with.
    std::vector<MovingAICar*> drivers;
    Engine::Get().ForEachObject([&](GameObject& object) {
        // The template carries a driver too, so the active check is what leaves just the copy.
        if (auto* d = object.GetComponent<MovingAICar>(); d && object.activeInHierarchy()) {
            drivers.push_back(d);
        }
        return true;
    });
    ASSERT_EQ(drivers.size(), 1u);
    EXPECT_EQ(drivers[0]->waypointContainer.Get(), oncomingRoute);

    PlaceBus(Vector3(4.0f, 0.0f, 300.0f));
    runner.StepSeconds(0.6f);
    EXPECT_FALSE(templateDriver->EndWay);
    EXPECT_FALSE(templateDriver->Istwoway);
}

TEST_F(TrafficSpawnTest, AnEmptyTemplateListSpawnsNothing) {
    StartScene();
    SpawnAiTraffic* spawner = MakeSpawner(10.0f);
    PlaceBus(Vector3(4.0f, 0.0f, 0.0f));
    runner.StepSeconds(0.6f);
    // Finding no template still uses the spawner up, so it does not try again later.
    EXPECT_TRUE(spawner->isOnce);
    EXPECT_TRUE(SpawnedCars().empty());
}

}  // namespace
