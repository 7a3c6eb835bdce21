// A physics step with the bus and 40 traffic cars on a mesh road, and the 200 look-ahead rays
// (40 cars x 5) the traffic drivers cast every frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/services/EngineServices.h"

using namespace br;

namespace {

constexpr int TrafficCars = 40;

void BuildRoad() {
    // A 2 km road as a strip of 2 m quads, with barriers and waypoint triggers.
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    for (int i = 0; i <= 1000; ++i) {
        const float z = -1000.0f + 2.0f * static_cast<float>(i);
        vertices.push_back({-8.0f, 0.0f, z});
        vertices.push_back({8.0f, 0.0f, z});
        if (i == 0) continue;
        const int a = 2 * (i - 1);
        indices.insert(indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    GameObject* road = GameObject::Create("Road");
    road->AddComponent<MeshCollider>()->SetMesh(std::move(vertices), std::move(indices));
    for (const float x : {-8.5f, 8.5f}) {
        GameObject* barrier = GameObject::Create("Barrier");
        barrier->transform()->SetPosition(Vector3(x, 0.5f, 0.0f));
        barrier->AddComponent<BoxCollider>()->size = Vector3(0.5f, 1.0f, 2000.0f);
    }
    GameObject* waypoints = GameObject::Create("Waypoints_TRACK");
    for (int i = 0; i < 100; ++i) {
        GameObject* w = GameObject::Create("W" + std::to_string(i), waypoints->transform());
        w->transform()->SetPosition(Vector3(0.0f, 1.0f, -990.0f + 20.0f * static_cast<float>(i)));
        auto* box = w->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vector3(16.0f, 2.0f, 1.0f);
    }
}

GameObject* BuildVehicle(const std::string& name, const Vector3& position, const Vector3& size,
                         float mass) {
    GameObject* car = GameObject::Create(name);
    car->transform()->SetPosition(position);
    GameObject* shell = GameObject::Create("Body", car->transform());
    shell->transform()->SetLocalPosition(Vector3(0.0f, 0.5f + size.y * 0.5f, 0.0f));
    shell->AddComponent<BoxCollider>()->size = size;
    const float x = size.x * 0.45f;
    const float z = size.z * 0.35f;
    for (const Vector3& corner : {Vector3(-x, 0.55f, z), Vector3(x, 0.55f, z),
                                  Vector3(-x, 0.55f, -z), Vector3(x, 0.55f, -z)}) {
        GameObject* w = GameObject::Create("Wheel", car->transform());
        w->transform()->SetLocalPosition(corner);
        auto* wheel = w->AddComponent<WheelCollider>();
        wheel->radius = 0.4f;
        wheel->suspensionDistance = 0.3f;
        wheel->suspensionSpring = mass * 9.81f / 4.0f / 0.15f;
        wheel->suspensionDamper = mass * 1.5f;
        wheel->motorTorque = mass * 0.3f;
    }
    auto* body = car->AddComponent<Rigidbody>();
    body->mass = mass;
    body->SetCenterOfMass(Vector3(0.0f, 0.4f, 0.0f));
    for (int i = 0; i < 3; ++i) {
        GameObject* ray = GameObject::Create("Ray" + std::to_string(i), car->transform());
        ray->transform()->SetLocalPosition(
            Vector3(-0.6f + 0.6f * static_cast<float>(i), 1.0f, size.z * 0.5f + 0.2f));
    }
    return car;
}

struct Scene {
    EngineServices services{nullptr};
    std::vector<GameObject*> cars;

    Scene() {
        Engine::Get().Reset();
        BuildRoad();
        BuildVehicle("Bus", Vector3(0.0f, 0.2f, -950.0f), Vector3(2.5f, 2.4f, 10.0f), 6000.0f);
        for (int i = 0; i < TrafficCars; ++i) {
            const float x = (i % 2 == 0) ? -4.0f : 4.0f;
            const float z = -900.0f + 40.0f * static_cast<float>(i);
            cars.push_back(BuildVehicle("Car" + std::to_string(i), Vector3(x, 0.2f, z),
                                        Vector3(1.8f, 1.4f, 4.2f), 1200.0f));
        }
        HeadlessRunner(0.02f).Step(50);
    }
    ~Scene() { Engine::Get().Reset(); }
};

void BM_PhysicsStepBusAnd40Cars(benchmark::State& state) {
    Scene scene;
    PhysicsWorld& world = PhysicsWorld::Get();
    for (auto _ : state) world.OnFixedStep(0.02f);
    // Shown as seconds per step.
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PhysicsStepBusAnd40Cars)->Unit(benchmark::kMicrosecond);

void BM_Raycasts200(benchmark::State& state) {
    Scene scene;
    struct Ray {
        Vector3 origin;
        Vector3 direction;
        float length;
    };
    std::vector<Ray> rays;
    for (GameObject* car : scene.cars) {
        Transform* t = car->transform();
        for (int i = 0; i < 3; ++i) {
            const Transform* origin = t->Find("Ray" + std::to_string(i));
            rays.push_back({origin->position(), origin->forward(), 5.0f});
        }
        const Transform* centre = t->Find("Ray1");
        rays.push_back({centre->position(), centre->forward(), 50.0f});
        rays.push_back({centre->position(), centre->forward(), 40.0f});
    }
    int hits = 0;
    for (auto _ : state) {
        for (const Ray& ray : rays) {
            RaycastHit hit;
            hits += Physics::Raycast(ray.origin, ray.direction, ray.length, hit) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    // Shown as seconds per ray.
    state.counters["per_ray"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(rays.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["rays"] = static_cast<double>(rays.size());
}
BENCHMARK(BM_Raycasts200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
