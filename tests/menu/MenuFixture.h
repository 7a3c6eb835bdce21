#pragma once

#include <gtest/gtest.h>

#include "platform/core/HeadlessRunner.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"

// A fresh engine with scripted input for every test, stepped at 60 frames a second, with
// saved data in memory only and every launch value restored.
class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    br::HeadlessRunner runner;
    br::ScriptedInput script;
    br::InputSystem input{&script};
};
