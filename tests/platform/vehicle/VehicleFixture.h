#pragma once

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

// A fresh engine per test with a flat road, stepped one physics step per frame.
class VehicleFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A flat ground box whose top is at y = 0.
    void Road(float width, float length);
    // A 10 m bus with four wheels at `position`, facing `heading` degrees.
    br::VehicleController* Bus(const br::Vector3& position, float heading = 0.0f);

    br::HeadlessRunner runner{0.02f};
};
