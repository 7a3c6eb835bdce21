#include "UiFixture.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Screen.h"

using namespace br;

void UiFixture::SetUp() {
    Engine::Get().Reset();
    Screen::Reset();
    Input::ResetState();
    Engine::Get().AddSystem(&input);
    Engine::Get().AddSystem(&pointer);
    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
}

void UiFixture::TearDown() {
    Engine::Get().RemoveSystem(&pointer);
    Engine::Get().RemoveSystem(&input);
    Engine::Get().Reset();
    Screen::Reset();
    Input::ResetState();
}

RectTransform* UiFixture::Element(Transform* parent, const std::string& name, Vector2 min,
                                  Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = Vector2(0.0f);
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(min);
    return rect;
}

Button* UiFixture::ButtonAt(Transform* parent, const std::string& name, Vector2 min, Vector2 size,
                            int& clicks) {
    RectTransform* rect = Element(parent, name, min, size);
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->AddListener([&clicks] { ++clicks; });
    return button;
}

void UiFixture::ClickCanvas(Vector2 canvasPoint) {
    script.Click(canvas->CanvasToScreen(canvasPoint));
    runner.Step(2);
}
