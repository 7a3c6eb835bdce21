#pragma once

namespace br {

// The engine's clocks. Only the frame loop advances them, so a headless run is exact.
// Game time scales with timeScale (0 freezes it); unscaled and real time never stop.
class Time {
public:
    static float timeScale();
    static void SetTimeScale(float scale);

    // Seconds of game time this frame (the physics step while inside FixedUpdate).
    static float deltaTime();
    static float unscaledDeltaTime();
    // Game time since the engine started.
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    // Real time since start-up: the sum of whole frames' real durations.
    static float realtimeSinceStartup();
    static double realtimeAsDouble();
    static int frameCount();

    // The fixed physics step, 0.02 s of game time.
    static constexpr float fixedDeltaTime = 0.02f;
    static float fixedTime();
    static bool inFixedStep();

private:
    friend class Engine;
    static void Reset();
    static void BeginFrame(float realDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
};

}  // namespace br
