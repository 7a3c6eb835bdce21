#pragma once

#include <memory>

// The floor the engine's update loop is measured against: the virtual calls a frame makes on
// each component, and nothing else. The objects are made in another file, so the loop never
// sees a body the compiler could inline in place of a call.
struct PlainObject {
    virtual ~PlainObject() = default;
    virtual void FixedUpdate() = 0;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;
    // What the engine checks before it calls a component.
    bool active = true;
    bool started = true;
};

std::unique_ptr<PlainObject> MakePlainObject();
