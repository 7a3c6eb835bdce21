/*
 * Keeps all clocks in a single Clock that the accessors read and the private calls advance.
 * BeginFrame moves game and real time once a frame; BeginFixedStep and EndFixedStep bracket a
 * physics step, and between them deltaTime gives the step length. Totals are summed as doubles and
 * narrowed when a float is asked for.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace br {
namespace {

struct Clock {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    int frameCount = 0;
    bool inFixedStep = false;
};

Clock& State() {
    static Clock clock;
    return clock;
}

}  // namespace

float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, which freezes game time instead of reversing it.
    State().timeScale = std::max(0.0f, scale);
}
float Time::deltaTime() {
    return State().inFixedStep ? fixedDeltaTime : State().deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(State().time);
}
double Time::timeAsDouble() {
    return State().time;
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(State().unscaledTime);
}
double Time::realtimeAsDouble() {
    return State().unscaledTime;
}
int Time::frameCount() {
    return State().frameCount;
}
float Time::fixedTime() {
    return static_cast<float>(State().fixedTime);
}
bool Time::inFixedStep() {
    return State().inFixedStep;
}

void Time::Reset() {
    // This also returns the time scale to 1 and ends any fixed step.
    State() = Clock{};
}

void Time::BeginFrame(float realDelta) {
    Clock& clock = State();
    ++clock.frameCount;
    clock.unscaledDeltaTime = realDelta;
    clock.unscaledTime += realDelta;
    // Uses the scale as it stands now, so a later change counts from the next frame: 0.1 s real at
    // scale 0.5 adds 0.05 s of game time.
    clock.deltaTime = realDelta * clock.timeScale;
    clock.time += clock.deltaTime;
}

void Time::BeginFixedStep() {
    State().inFixedStep = true;
    State().fixedTime += fixedDeltaTime;
}

void Time::EndFixedStep() {
    State().inFixedStep = false;
}

}  // namespace br
