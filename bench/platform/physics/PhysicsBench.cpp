// The physics step with the bus and 40 traffic cars on a road, and the look-ahead rays the
// traffic drivers cast, each against the same world built straight on Bullet in the same run.
//
// Every repetition of a step benchmark builds its world afresh, lets it settle, and times a
// fixed window of steps in which every car still drives on the road; `wheels_on_road` says
// whether that held. Ray benchmarks cast from parked cars.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BareBulletWorld.h"
#include "RoadLayout.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/services/EngineServices.h"

using namespace br;
using bench::RoadLayout;

namespace {

constexpr float StepSeconds = 0.02f;
constexpr int SettleSteps = 25;
// Four seconds of driving: the cars gather speed but none reaches the end of the road.
constexpr int WindowSteps = 200;

void BuildRoad(const RoadLayout& layout) {
    GameObject* road = GameObject::Create("Road");
    road->AddComponent<MeshCollider>()->SetMesh(std::vector<Vector3>(layout.roadVertices),
                                                std::vector<int>(layout.roadIndices));
    for (const RoadLayout::Box& box : layout.barriers) {
        GameObject* barrier = GameObject::Create("Barrier");
        barrier->transform()->SetPosition(box.center);
        barrier->AddComponent<BoxCollider>()->size = box.size;
    }
    GameObject* waypoints = GameObject::Create("Waypoints_TRACK");
    int index = 0;
    for (const RoadLayout::Box& box : layout.triggers) {
        GameObject* w = GameObject::Create("W" + std::to_string(index++), waypoints->transform());
        w->transform()->SetPosition(box.center);
        auto* collider = w->AddComponent<BoxCollider>();
        collider->isTrigger = true;
        collider->size = box.size;
    }
}

void BuildVehicle(const RoadLayout::Vehicle& spec, bool driving, std::vector<WheelCollider*>& all) {
    GameObject* car = GameObject::Create("Vehicle");
    car->transform()->SetPosition(spec.position);
    GameObject* shell = GameObject::Create("Body", car->transform());
    shell->transform()->SetLocalPosition(
        Vector3(0.0f, RoadLayout::BodyClearance + spec.size.y * 0.5f, 0.0f));
    shell->AddComponent<BoxCollider>()->size = spec.size;
    for (const Vector3& mount : RoadLayout::WheelMounts(spec)) {
        GameObject* w = GameObject::Create("Wheel", car->transform());
        w->transform()->SetLocalPosition(mount);
        auto* wheel = w->AddComponent<WheelCollider>();
        wheel->radius = RoadLayout::WheelRadius;
        wheel->suspensionDistance = RoadLayout::SuspensionTravel;
        wheel->suspensionSpring = RoadLayout::SuspensionSpring(spec);
        wheel->suspensionDamper = RoadLayout::SuspensionDamper(spec);
        wheel->motorTorque = driving ? spec.mass * RoadLayout::TorquePerKilogram : 0.0f;
        all.push_back(wheel);
    }
    auto* body = car->AddComponent<Rigidbody>();
    body->mass = spec.mass;
    body->SetCenterOfMass(Vector3(0.0f, RoadLayout::CenterOfMassHeight, 0.0f));
}

// The benchmark world under the engine's physics, settled.
struct EngineRoad {
    EngineServices services{nullptr};
    std::vector<WheelCollider*> wheels;

    EngineRoad(const RoadLayout& layout, bool driving) {
        Log::SetQuiet(true);
        Engine::Get().Reset();
        BuildRoad(layout);
        for (const RoadLayout::Vehicle& vehicle : layout.vehicles) {
            BuildVehicle(vehicle, driving, wheels);
        }
        HeadlessRunner(StepSeconds).Step(SettleSteps);
    }
    ~EngineRoad() { Engine::Get().Reset(); }

    void Step(float dt) { PhysicsWorld::Get().OnFixedStep(dt); }
    int WheelsOnGround() const {
        int count = 0;
        for (const WheelCollider* wheel : wheels) count += wheel->isGrounded() ? 1 : 0;
        return count;
    }
    int WheelCount() const { return static_cast<int>(wheels.size()); }
};

// The same world on bare Bullet, settled the same way.
struct BareRoad : BareBulletWorld {
    BareRoad(const RoadLayout& layout, bool driving) : BareBulletWorld(layout, driving) {
        for (int i = 0; i < SettleSteps; ++i) Step(StepSeconds);
    }
};

void SetStepCounters(benchmark::State& state, int onGround, int wheels) {
    // Shown as seconds per step.
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * WindowSteps,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // 1 when every wheel was on the road at the end of every window.
    state.counters["wheels_on_road"] =
        wheels > 0 ? static_cast<double>(onGround) / static_cast<double>(wheels) : 0.0;
}

// Times windows of driving: each repetition builds and settles its own world, so every
// window starts from the same state with every car on the road.
template <class World>
void TimeDrivingWindows(benchmark::State& state) {
    const RoadLayout layout = RoadLayout::Make();
    int onGround = 0, wheels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            World world(layout, /*driving=*/true);
            state.ResumeTiming();
            for (int i = 0; i < WindowSteps; ++i) world.Step(StepSeconds);
            state.PauseTiming();
            onGround += world.WheelsOnGround();
            wheels += world.WheelCount();
        }
        state.ResumeTiming();
    }
    SetStepCounters(state, onGround, wheels);
}

void BM_PhysicsStepBusAnd40Cars(benchmark::State& state) {
    TimeDrivingWindows<EngineRoad>(state);
}
BENCHMARK(BM_PhysicsStepBusAnd40Cars)->Unit(benchmark::kMillisecond);

// The baseline: the same world and window with 41 btRaycastVehicle.
void BM_BareBulletStep41Vehicles(benchmark::State& state) {
    TimeDrivingWindows<BareRoad>(state);
}
BENCHMARK(BM_BareBulletStep41Vehicles)->Unit(benchmark::kMillisecond);

void SetRayCounters(benchmark::State& state, std::size_t rays, int hits) {
    // Shown as seconds per ray.
    state.counters["per_ray"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(rays),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["rays"] = static_cast<double>(rays);
    // Rays that hit something, of one pass: the same in every world with the same objects.
    state.counters["hits"] = static_cast<double>(hits);
}

// The 200 look-ahead rays of the 40 cars (5 each) through Physics::Raycast.
void BM_Raycasts200(benchmark::State& state) {
    const RoadLayout layout = RoadLayout::Make();
    EngineRoad road(layout, /*driving=*/false);
    const std::vector<RoadLayout::Ray> rays = layout.TrafficRays();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const RoadLayout::Ray& ray : rays) {
            RaycastHit hit;
            hits += Physics::Raycast(ray.origin, ray.direction, ray.length, hit) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    SetRayCounters(state, rays.size(), hits);
}
BENCHMARK(BM_Raycasts200)->Unit(benchmark::kMicrosecond);

// The same rays as a bare Bullet closest-hit query, in the same world and in one without
// the 100 trigger boxes.
void BM_BareBulletRaycasts200(benchmark::State& state) {
    const RoadLayout layout = RoadLayout::Make(/*withTriggers=*/state.range(0) != 0);
    BareRoad world(layout, /*driving=*/false);
    const std::vector<RoadLayout::Ray> rays = layout.TrafficRays();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const RoadLayout::Ray& ray : rays) hits += world.Raycast(ray) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    SetRayCounters(state, rays.size(), hits);
}
BENCHMARK(BM_BareBulletRaycasts200)
    ->ArgName("triggers")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
