/*
 * Times the tween system's own step over a large, steady set of animations. Setup creates one
 * object per animation under a common root and deals out four kinds of tween in turn, then a
 * single runner step prepares the clocks. The timed loop calls the tween system directly, leaving
 * the rest of an engine frame out of the measurement.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Transform.h"
#include "platform/services/EngineServices.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

namespace {

// One frame of 5,000 running animations: moves in world and local space, scale pulses and
// value animations with callbacks, all ping-pong so none ends during the run.
void BM_TweenFrame(benchmark::State& state) {
    using namespace br;
    EngineServices services(nullptr);
    Engine::Get().Reset();
    const int count = static_cast<int>(state.range(0));
    GameObject* root = GameObject::Create("Root");
    // The value callbacks hold a reference to this, so it must outlive their tweens; adding to it
    // also gives them a visible effect.
    float sink = 0.0f;
    for (int i = 0; i < count; ++i) {
        GameObject* object = GameObject::Create("T" + std::to_string(i), root->transform());
        const float f = static_cast<float>(i);
        // With 5,000 objects each kind gets 1,250.
        switch (i % 4) {
            case 0:
                Tween::MoveTo(object, {f, 10.0f, 0.0f}, 0.5f).PingPong();
                break;
            case 1:
                Tween::MoveFrom(object, {0.0f, 1000.0f, 0.0f}, 0.4f)
                    .Local()
                    .Axes(Axis::Y)
                    .Ease(Ease::Spring)
                    .PingPong();
                break;
            case 2:
                Tween::ScaleFrom(object, {1.1f, 1.1f}, 0.5f).Ease(Ease::Linear).PingPong();
                break;
            default:
                Tween::Value(object, 0.0f, 1.0f, 0.3f, [&sink](float v) { sink += v; })
                    .Ease(Ease::EaseInOutBack)
                    .PingPong();
                break;
        }
    }
    HeadlessRunner runner;
    runner.Step();  // sets this frame's clocks
    for (auto _ : state) {
        TweenSystem::Instance().Step();
        benchmark::DoNotOptimize(sink);
    }
    // Read before the reset; a figure below the requested count would mean that some animations
    // were not running.
    state.counters["running"] = Tween::RunningCount();
    Engine::Get().Reset();
}
BENCHMARK(BM_TweenFrame)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
