#pragma once

#include "EngineTest.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

// A fresh engine per test with a flat road, stepped one physics step per frame.
class VehicleFixture : public EngineTest {
protected:
    VehicleFixture() : EngineTest(0.02f) {}

    // A flat ground box whose top is at y = 0.
    void Road(float width, float length);
    // A 10 m bus with four wheels at `position`, facing `heading` degrees.
    br::VehicleController* Bus(const br::Vector3& position, float heading = 0.0f);
};
