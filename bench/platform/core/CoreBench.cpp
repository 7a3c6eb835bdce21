// Per-frame cost of the engine core: component updates and pending timers.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "PlainObject.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

constexpr int ComponentCount = 10000;
// One fixed step per frame, so a frame makes exactly three passes: fixed, update and late.
constexpr float FrameDelta = 0.02f;

class EmptyUpdate final : public br::Component {
    BR_COMPONENT(EmptyUpdate)

public:
    void Update() override {}
    void Noop() {}
    const br::OperationTable& Operations() const override {
        static const br::OperationTable table =
            br::OperationTable::Of<EmptyUpdate>({{"Noop", &EmptyUpdate::Noop}});
        return table;
    }
};

void BuildComponents(int count) {
    br::Log::SetQuiet(true);
    br::Engine::Get().Reset();
    for (int i = 0; i < count; ++i) br::GameObject::Create("o")->AddComponent<EmptyUpdate>();
    br::Engine::Get().Frame(1.0f / 60.0f);  // runs every Start once
}

void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    BuildComponents(ComponentCount);
    for (auto _ : state) br::Engine::Get().Frame(FrameDelta);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * ComponentCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    br::Engine::Get().Reset();
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Unit(benchmark::kMicrosecond);

// The same count of objects driven by plain loops: the checks and the three passes of virtual
// calls that an engine frame makes, and nothing else. The disassembly shows an indirect call
// per object in each pass.
void BM_PlainLoopOverSameCount(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainObject>> objects;
    for (int i = 0; i < ComponentCount; ++i) objects.push_back(MakePlainObject());
    for (auto _ : state) {
        for (auto& object : objects) {
            if (object->active && object->started) object->FixedUpdate();
        }
        for (auto& object : objects) {
            if (object->active && object->started) object->Update();
        }
        for (auto& object : objects) {
            if (object->active && object->started) object->LateUpdate();
        }
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * ComponentCount,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLoopOverSameCount)->Unit(benchmark::kMicrosecond);

// 10,000 timers pending far in the future: the cost a frame pays just for having them.
void BM_FrameWithPendingTimers(benchmark::State& state) {
    BuildComponents(0);
    br::Engine::Get().Reset();
    EmptyUpdate* owner = br::GameObject::Create("owner")->AddComponent<EmptyUpdate>();
    for (int i = 0; i < 10000; ++i) owner->Invoke("Noop", 1.0e6f + static_cast<float>(i));
    for (auto _ : state) br::Engine::Get().Frame(1.0f / 60.0f);
    br::Engine::Get().Reset();
}
BENCHMARK(BM_FrameWithPendingTimers)->Unit(benchmark::kMicrosecond);

// 10,000 repeating timers that all fire every frame.
void BM_FrameWithFiringTimers(benchmark::State& state) {
    BuildComponents(0);
    std::vector<EmptyUpdate*> owners;
    for (int i = 0; i < 100; ++i) {
        owners.push_back(br::GameObject::Create("owner")->AddComponent<EmptyUpdate>());
    }
    for (int i = 0; i < 10000; ++i) {
        owners[static_cast<std::size_t>(i % 100)]->InvokeRepeating("Noop", 0.0f, 1.0f / 60.0f);
    }
    for (auto _ : state) br::Engine::Get().Frame(1.0f / 60.0f);
    br::Engine::Get().Reset();
}
BENCHMARK(BM_FrameWithFiringTimers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
