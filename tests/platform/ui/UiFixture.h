#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/HeadlessRunner.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInputSystem.h"

// A fresh engine with scripted input and pointer routing, a 1280 x 720 window and one canvas.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // An element with a fixed size, anchored and pivoted at its parent's bottom left.
    br::RectTransform* Element(br::Transform* parent, const std::string& name, br::Vector2 min,
                               br::Vector2 size);
    // A button like Element, counting its clicks into `clicks`.
    br::Button* ButtonAt(br::Transform* parent, const std::string& name, br::Vector2 min,
                         br::Vector2 size, int& clicks);
    // Presses and releases the pointer at a canvas point, and steps until the release is seen.
    void ClickCanvas(br::Vector2 canvasPoint);

    br::ScriptedInput script;
    br::InputSystem input{&script};
    br::UiInputSystem pointer;
    br::HeadlessRunner runner;
    br::Canvas* canvas = nullptr;
};
