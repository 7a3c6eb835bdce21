#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInputSystem.h"
#include "platform/ui/UiRaycaster.h"

namespace br {

// A page-like component whose operation a button calls by name.
class ClickCounter : public Component {
    BR_COMPONENT(ClickCounter)

public:
    int clicks = 0;
    void Count() { ++clicks; }
    const OperationTable& Operations() const override {
        static const OperationTable table =
            OperationTable::Of<ClickCounter>({{"Count", &ClickCounter::Count}});
        return table;
    }
};

namespace {

using PointerRoutingTest = UiFixture;

// Two overlapping buttons, the later sibling on top, both in one 200 x 100 area.
class OverlapTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        below = ButtonAt(canvas->transform(), "Below", {100, 100}, {200, 100}, belowClicks);
        above = ButtonAt(canvas->transform(), "Above", {150, 100}, {200, 100}, aboveClicks);
    }
    int belowClicks = 0;
    int aboveClicks = 0;
    Button* below = nullptr;
    Button* above = nullptr;
    const Vector2 overlap{200.0f, 150.0f};
    const Vector2 belowOnly{120.0f, 150.0f};
};

TEST_F(OverlapTest, ClickHitsTheTopmostButton) {
    ClickCanvas(overlap);
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0);
    ClickCanvas(belowOnly);
    EXPECT_EQ(belowClicks, 1);
    ClickCanvas({20.0f, 20.0f});  // empty canvas
    EXPECT_EQ(aboveClicks + belowClicks, 2);

    // Reordering the siblings changes which one is on top.
    above->transform()->SetSiblingIndex(0);
    ClickCanvas(overlap);
    EXPECT_EQ(belowClicks, 2);
}

TEST_F(OverlapTest, InactiveButtonsAreSkippedAndNonInteractableOnesAbsorbThePress) {
    above->gameObject()->SetActive(false);
    ClickCanvas(overlap);
    EXPECT_EQ(belowClicks, 1);

    above->gameObject()->SetActive(true);
    above->interactable = false;
    ClickCanvas(overlap);
    EXPECT_EQ(belowClicks, 1) << "a greyed-out button still covers the one beneath";
    EXPECT_EQ(aboveClicks, 0);

    above->interactable = true;
    above->SetEnabled(false);
    ClickCanvas(overlap);
    EXPECT_EQ(belowClicks, 2);
    EXPECT_EQ(aboveClicks, 0);
}

TEST_F(OverlapTest, DeeperChildrenAndHigherCanvasesDrawOnTop) {
    int childClicks = 0;
    // A child of the lower button draws before the upper button, so the upper one still wins...
    ButtonAt(below->transform(), "BelowChild", {90, 40}, {20, 20}, childClicks);
    ClickCanvas(overlap);
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(childClicks, 0);
    // ...while a child of the upper button draws over the upper button itself.
    int topChildClicks = 0;
    ButtonAt(above->transform(), "AboveChild", {40, 40}, {20, 20}, topChildClicks);
    ClickCanvas(overlap);
    EXPECT_EQ(topChildClicks, 1);
    EXPECT_EQ(aboveClicks, 1);

    // A second canvas with a higher sort order covers the first, whatever the scene order.
    Canvas* popup = GameObject::Create("Popup")->AddComponent<Canvas>();
    int popupClicks = 0;
    ButtonAt(popup->transform(), "PopupButton", {0, 0}, {400, 400}, popupClicks);
    ClickCanvas(overlap);
    EXPECT_EQ(popupClicks, 1);  // same sort order: the later canvas is on top
    popup->sortingOrder = -1;
    ClickCanvas(overlap);
    EXPECT_EQ(topChildClicks, 2);
    EXPECT_EQ(popupClicks, 1);
}

TEST_F(OverlapTest, CoveringRaycastImageBlocksButtonsBeneath) {
    GameObject* page = GameObject::Create("CoverPage", canvas->transform());
    auto* pageRect = page->AddComponent<RectTransform>();
    pageRect->Stretch();
    Image* cover = page->AddComponent<Image>();
    cover->color.a = 0.0f;  // invisible, still blocking

    ClickCanvas(overlap);
    ClickCanvas(belowOnly);
    EXPECT_EQ(aboveClicks + belowClicks, 0);
    EXPECT_TRUE(UiRaycaster::Raycast(canvas->CanvasToScreen(overlap)).blocked);

    // A button on the covering page works; its own icon image counts as the button.
    int closeClicks = 0;
    Button* close = ButtonAt(page->transform(), "CloseBtn", {600, 300}, {80, 80}, closeClicks);
    Element(close->transform(), "Icon", {10, 10}, {60, 60})->gameObject()->AddComponent<Image>();
    ClickCanvas({640.0f, 340.0f});
    EXPECT_EQ(closeClicks, 1);

    // Not a raycast target, an inactive page, or a disabled image: presses pass through.
    cover->raycastTarget = false;
    ClickCanvas(overlap);
    EXPECT_EQ(aboveClicks, 1);
    cover->raycastTarget = true;
    cover->SetEnabled(false);
    ClickCanvas(overlap);
    EXPECT_EQ(aboveClicks, 2);
    cover->SetEnabled(true);
    page->SetActive(false);
    ClickCanvas(overlap);
    EXPECT_EQ(aboveClicks, 3);
}

TEST_F(OverlapTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    const Vector2 onAbove = canvas->CanvasToScreen(overlap);
    script.BeginTouch(1, onAbove);
    runner.Step();
    EXPECT_TRUE(above->pressed());
    EXPECT_FALSE(below->pressed());
    script.MoveTouch(1, canvas->CanvasToScreen({600.0f, 600.0f}));
    script.EndTouch(1);
    runner.Step();
    EXPECT_FALSE(above->pressed());
    EXPECT_EQ(aboveClicks, 0);  // lifted elsewhere

    script.BeginTouch(1, onAbove);
    runner.Step();
    script.CancelTouch(1);
    runner.Step();
    EXPECT_EQ(aboveClicks, 0);  // cancelled

    script.BeginTouch(1, onAbove);
    runner.Step();
    above->gameObject()->SetActive(false);  // the page closed under the finger
    runner.Step();
    EXPECT_FALSE(above->pressed());
    above->gameObject()->SetActive(true);
    script.EndTouch(1);
    runner.Step();
    EXPECT_EQ(aboveClicks, 0);
    EXPECT_EQ(belowClicks, 0);
}

TEST_F(PointerRoutingTest, ClicksLandOnAnchoredButtonsUnderAnyWindow) {
    int clicks = 0;
    Button* corner = ButtonAt(canvas->transform(), "Corner", {-10, 10}, {200, 80}, clicks);
    auto* rect = corner->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = Vector2(1.0f, 0.0f);
    rect->pivot = Vector2(1.0f, 0.0f);
    for (const auto& [width, height] :
         std::vector<std::pair<int, int>>{{1024, 768}, {2560, 1080}}) {
        Screen::SetResolution(width, height);
        const float scale = canvas->scaleFactor();
        // 10 canvas units in from the bottom right corner of the window, in pixels.
        script.Click({width - 15.0f * scale, 15.0f * scale});
        runner.Step(2);
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerRoutingTest, PressIsIgnoredWhenInactiveOrNotInteractable) {
    int clicks = 0;
    Button* button = ButtonAt(canvas->transform(), "Btn", {0, 0}, {10, 10}, clicks);
    EXPECT_TRUE(button->Press());
    button->interactable = false;
    EXPECT_FALSE(button->Press());
    button->interactable = true;
    canvas->gameObject()->SetActive(false);
    EXPECT_FALSE(button->Press());
    EXPECT_FALSE(UiInputSystem::ClickAt({5.0f, 5.0f}));
    canvas->gameObject()->SetActive(true);
    EXPECT_TRUE(UiInputSystem::ClickAt({5.0f, 5.0f}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerRoutingTest, WiredCallsFollowCopiesOfTemplates) {
    GameObject* page = GameObject::Create("Page", canvas->transform());
    page->AddComponent<RectTransform>()->Stretch();
    auto* counter = page->AddComponent<ClickCounter>();
    int listenerClicks = 0;
    Button* button = ButtonAt(page->transform(), "Btn", {0, 0}, {50, 50}, listenerClicks);
    button->AddCall(counter, "Count");
    button->AddCall(counter, "NoSuchOperation");  // logged and skipped

    GameObject* copy = Instantiate(*page, canvas->transform());
    auto* copyButton = copy->transform()->Find("Btn")->gameObject()->GetComponent<Button>();
    EXPECT_EQ(copyButton->callCount(), 2u);
    EXPECT_EQ(copyButton->listenerCount(), 0u);  // run-time functions stay with the original
    EXPECT_TRUE(copyButton->Press());
    EXPECT_EQ(copy->GetComponent<ClickCounter>()->clicks, 1);
    EXPECT_EQ(counter->clicks, 0);

    // Destroying the target leaves a call that does nothing.
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(listenerClicks, 1);
    Destroy(counter);
    runner.Step();
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(listenerClicks, 2);
}

// A name entry under the canvas with its label.
class InputFieldTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RectTransform* rect = Element(canvas->transform(), "NameField", {100, 100}, {300, 50});
        field = rect->gameObject()->AddComponent<InputField>();
        label = Element(rect->transform(), "PlayerName", {0, 0}, {300, 50})
                    ->gameObject()
                    ->AddComponent<Text>();
        field->textComponent = label;
        field->AddValueChangedListener([this](const std::string& v) { changes.push_back(v); });
    }
    void TypeFrame(const std::string& text) {
        script.Type(text);
        runner.Step();
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> changes;
};

TEST_F(InputFieldTest, TypedTextReachesOnlyTheFocusedField) {
    TypeFrame("lost");
    EXPECT_EQ(field->text(), "");

    ClickCanvas({150.0f, 120.0f});
    ASSERT_TRUE(field->isFocused());
    TypeFrame("Bo");
    TypeFrame("b\x01\x7F");  // control characters are dropped
    EXPECT_EQ(field->text(), "Bob");
    EXPECT_EQ(label->text, "Bob");
    EXPECT_EQ(changes, (std::vector<std::string>{"Bo", "Bob"}));

    TypeFrame("\b\bé");
    EXPECT_EQ(field->text(), "Bé");
    TypeFrame("\b");
    EXPECT_EQ(field->text(), "B");  // a two-byte character goes with one backspace

    // Return ends the entry; a press elsewhere takes the focus as well.
    TypeFrame("\nx");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "B");
    ClickCanvas({150.0f, 120.0f});
    ClickCanvas({700.0f, 500.0f});
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, CharacterLimitCountsCharacters) {
    field->characterLimit = 4;
    field->ActivateInputField();
    TypeFrame("ab\xC3\xA9");
    TypeFrame("cdef");
    EXPECT_EQ(field->text(),
              "ab\xC3\xA9"
              "c");
    TypeFrame("\bXY");
    EXPECT_EQ(field->text(), "ab\xC3\xA9X");
    TypeFrame("\xFF\xC3");  // broken UTF-8 never gets in
    EXPECT_EQ(field->text(), "ab\xC3\xA9X");

    field->SetText("a longer name");
    EXPECT_EQ(field->text(), "a lo");
    EXPECT_EQ(label->text, "a lo");
    const std::size_t before = changes.size();
    field->SetText("a lo");  // unchanged: no notification
    EXPECT_EQ(changes.size(), before);
}

TEST_F(InputFieldTest, DeactivatedOrNonInteractableFieldTakesNoText) {
    field->ActivateInputField();
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(field->isFocused());
    field->gameObject()->SetActive(true);
    field->interactable = false;
    field->ActivateInputField();
    EXPECT_FALSE(field->isFocused());
    ClickCanvas({150.0f, 120.0f});
    TypeFrame("zz");
    EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace br
