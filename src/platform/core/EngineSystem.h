#pragma once

namespace br {

// A service that the frame loop drives at fixed points of every frame: physics, input,
// rendering, audio, saved data. Systems are called in the order they were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // Before anything else in a frame: gather input.
    virtual void OnFrameBegin() {}
    // Once per fixed physics step, after every FixedUpdate.
    virtual void OnFixedStep(float /*dt*/) {}
    // After LateUpdate: draw and mix.
    virtual void OnRender() {}
    // After destroys and scene loads: commit saved data and the like.
    virtual void OnFrameEnd() {}
    // When a scene is about to be replaced (its objects are still alive).
    virtual void OnSceneUnloading() {}
    // When the engine is reset (tests, restarts): drop everything tied to the old world.
    virtual void OnEngineReset() {}
};

}  // namespace br
