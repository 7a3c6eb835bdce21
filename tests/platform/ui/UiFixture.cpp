/*
 * Sets up a canvas for a test and places elements and buttons on it by their bottom left corner,
 * so that a test can click a known canvas point.
 */
#include "UiFixture.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

using namespace br;

void UiFixture::SetUp() {
    EngineTest::SetUp();
    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
}

RectTransform* UiFixture::Element(Transform* parent, const std::string& name, Vector2 min,
                                  Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    // Equal anchors make sizeDelta the full size: min (100, 50) with size (200, 80) covers x 100
    // to 300.
    rect->anchorMin = rect->anchorMax = rect->pivot = Vector2(0.0f);
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(min);
    return rect;
}

Button* UiFixture::ButtonAt(Transform* parent, const std::string& name, Vector2 min, Vector2 size,
                            int& clicks) {
    RectTransform* rect = Element(parent, name, min, size);
    auto* button = rect->gameObject()->AddComponent<Button>();
    // The listener keeps a reference, so the caller's counter must outlive the button.
    button->AddListener([&clicks] { ++clicks; });
    return button;
}

void UiFixture::ClickCanvas(Vector2 canvasPoint) {
    script.Click(canvas->CanvasToScreen(canvasPoint));
    runner.Step(2);
}
