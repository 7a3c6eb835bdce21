#pragma once

#include <string>

#include "EngineTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

// A fresh engine with scripted input and pointer routing, a 1280 x 720 window and one canvas.
class UiFixture : public EngineTest {
protected:
    void SetUp() override;

    // An element with a fixed size, anchored and pivoted at its parent's bottom left.
    br::RectTransform* Element(br::Transform* parent, const std::string& name, br::Vector2 min,
                               br::Vector2 size);
    // A button like Element, counting its clicks into `clicks`.
    br::Button* ButtonAt(br::Transform* parent, const std::string& name, br::Vector2 min,
                         br::Vector2 size, int& clicks);
    // Presses and releases the pointer at a canvas point, and steps until the release is seen.
    void ClickCanvas(br::Vector2 canvasPoint);

    br::Canvas* canvas = nullptr;
};
