/*
 * Drives keyboard and gamepad focus through whole frames: a test builds buttons, scripts a key or
 * touch, steps the runner and then reads which element is framed and which click counter moved.
 * The fixture's page is the lowest focus group, and tests add a dialog above it to see the focus
 * change hands. Two further tests use the same canvas to check that masks cut off presses and that
 * a button's stored argument reaches the component it calls.
 */
#include "platform/ui/FocusNavigator.h"

#include <array>
#include <string>

#include "UiFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiRaycaster.h"

namespace br {
namespace {

// A page of buttons in a grid, its focus group and the navigator in the frame.
class FocusNavigatorTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The base SetUp has to run first, since Page hangs its group under the canvas made there.
        page = Page("Page");
    }
    FocusGroup* Page(const std::string& name) {
        RectTransform* rect = Element(canvas->transform(), name, {0, 0}, {1280, 720});
        return rect->gameObject()->AddComponent<FocusGroup>();
    }
    Button* At(FocusGroup* group, const std::string& name, Vector2 min) {
        // Counters are handed out in creation order across all groups, so clicks[n] belongs to the
        // n-th button made, counting from 0. A ninth button makes at() throw.
        return ButtonAt(group->transform(), name, min, {100, 60}, clicks.at(buttons++));
    }
    void Tap(KeyCode key) {
        script.PressKey(key);
        // Press and release each get their own frame, so after Tap the key's own frame is already
        // over. A state that lasts only for that frame has to be checked with PressKey and a
        // single Step instead.
        runner.Step();
        script.ReleaseKey(key);
        runner.Step();
    }
    static std::string Highlighted() {
        const Selectable* s = FocusNavigator::Highlighted();
        // Null becomes a name of its own, so tests can compare strings without checking the
        // pointer first.
        return s ? s->gameObject()->name() : "(none)";
    }

    FocusGroup* page = nullptr;
    std::array<int, 8> clicks{};
    std::size_t buttons = 0;
};

TEST_F(FocusNavigatorTest, ArrowsMoveToTheNearestElementThatWay) {
    Button* a = At(page, "A", {100, 400});
    At(page, "B", {400, 400});
    At(page, "C", {100, 100});
    At(page, "D", {420, 120});
    At(page, "Far", {1100, 600});
    At(page, "Off", {1500, 400});  // off the canvas: never focused
    EXPECT_EQ(Highlighted(), "(none)");
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Highlighted(), "A") << "the first key shows the first element";
    struct Step {
        KeyCode key;
        const char* to;
    };
    // Each step starts where the last one ended. Right from B skips D, which is 20 units to the
    // right but 280 lower, and takes Far. Right from Far and Up from A have nowhere to go and keep
    // the focus. The walk must end on A, because the clicks below are counted there.
    for (const Step& step : {Step{KeyCode::RightArrow, "B"}, Step{KeyCode::RightArrow, "Far"},
                             Step{KeyCode::RightArrow, "Far"}, Step{KeyCode::LeftArrow, "B"},
                             Step{KeyCode::DownArrow, "D"}, Step{KeyCode::LeftArrow, "C"},
                             Step{KeyCode::UpArrow, "A"}, Step{KeyCode::UpArrow, "A"}}) {
        Tap(step.key);
        EXPECT_EQ(Highlighted(), step.to) << KeyCodeName(step.key);
    }
    Tap(KeyCode::Return);
    EXPECT_EQ(clicks[0], 1);
    Tap(KeyCode::GamepadA);
    EXPECT_EQ(clicks[0], 2);

    // A pressed or hidden element loses the focus; a pointer press hides the frame.
    a->interactable = false;
    // The focus is dropped during a frame, so one has to run before it is read.
    runner.Step();
    EXPECT_EQ(FocusNavigator::Focused(), nullptr);
    Tap(KeyCode::DownArrow);
    // With nothing focused the key picks an element instead of moving: A no longer qualifies, so
    // B, made next, is taken.
    EXPECT_EQ(Highlighted(), "B");
    // The corner lies on no button, so this press hides the frame without clicking; the focus
    // itself stays on B.
    script.Tap(0, {5.0f, 5.0f});
    runner.Step(2);
    EXPECT_EQ(Highlighted(), "(none)");
    EXPECT_EQ(FocusNavigator::Focused()->gameObject()->name(), "B");
    Tap(KeyCode::Return);
    EXPECT_EQ(Highlighted(), "B") << "a key only shows the focus again";
    EXPECT_EQ(clicks[1], 0);
}

TEST_F(FocusNavigatorTest, TheLatestShownGroupHoldsTheFocusAndEscapePressesItsBack) {
    At(page, "MenuButton", {100, 100});
    FocusGroup* dialog = Page("Dialog");
    Button* ok = At(dialog, "Ok", {600, 300});
    Button* close = At(dialog, "Close", {800, 300});
    // Close is the third button made, after MenuButton and Ok, so its presses land in clicks[2].
    dialog->back = close;
    dialog->first = ok;
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Highlighted(), "Ok");
    Tap(KeyCode::Escape);
    EXPECT_EQ(clicks[2], 1) << "the dialog's back button";
    EXPECT_FALSE(FocusNavigator::BackTaken()) << "only in the frame of the key";

    dialog->gameObject()->SetActive(false);
    runner.Step();
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Highlighted(), "MenuButton");
    script.PressKey(KeyCode::Escape);
    // One step only, so that BackTaken is read in the frame of the key itself.
    runner.Step();
    EXPECT_FALSE(FocusNavigator::BackTaken()) << "no back button: the key is left alone";
    script.ReleaseKey(KeyCode::Escape);

    dialog->gameObject()->SetActive(true);
    runner.Step();
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Highlighted(), "Ok") << "shown again, the dialog is on top again";
}

TEST_F(FocusNavigatorTest, MaskedOffPartsTakeNoPresses) {
    RectTransform* window = Element(canvas->transform(), "Window", {100, 100}, {200, 200});
    window->gameObject()->AddComponent<RectMask>();
    int clicked = 0;
    // In canvas units the button spans x 100 to 700, but the window ends at x 300.
    ButtonAt(window->transform(), "Wide", {0, 0}, {600, 100}, clicked);
    ClickCanvas({150.0f, 150.0f});
    EXPECT_EQ(clicked, 1);
    ClickCanvas({500.0f, 150.0f});  // on the button, outside the window
    EXPECT_EQ(clicked, 1);

    RectTransform* inner = Element(window->transform(), "Inner", {150, 0}, {200, 200});
    inner->gameObject()->AddComponent<RectMask>();
    const auto clip = RectMask::ClipOf(*inner->gameObject());
    ASSERT_TRUE(clip.has_value());
    // Inner covers x 250 to 450 and the window x 100 to 300, which leaves 250 to 300. Both cover y
    // 100 to 300, so the full height of 200 remains.
    EXPECT_EQ(clip->min, Vector2(250.0f, 100.0f));
    EXPECT_EQ(clip->size, Vector2(50.0f, 200.0f)) << "nested masks leave their overlap open";
}

// A page operation taking one whole number, as level and picture buttons call them.
class Chooser : public Component {
    BR_COMPONENT(Chooser)

public:
    int chosen = 0;
    void Choose(int index) { chosen = index; }
    const OperationTable& Operations() const override {
        static const OperationTable table =
            OperationTable::Of<Chooser>().Add("Choose", &Chooser::Choose);
        return table;
    }
};

TEST_F(FocusNavigatorTest, ButtonsPassTheirArgumentAndCopiesKeepIt) {
    auto* chooser = page->gameObject()->AddComponent<Chooser>();
    int clicked = 0;
    Button* seven = ButtonAt(page->transform(), "Choose_7", {0, 0}, {50, 50}, clicked);
    // The operation is found by this string in the table above, so it must match the name given to
    // Add.
    seven->AddCall(chooser, "Choose", 7);
    EXPECT_TRUE(seven->Press());
    EXPECT_EQ(chooser->chosen, 7);
    GameObject* copy = Instantiate(*page->gameObject());
    copy->transform()->Find("Choose_7")->gameObject()->GetComponent<Button>()->Press();
    EXPECT_EQ(copy->GetComponent<Chooser>()->chosen, 7);
}

}  // namespace
}  // namespace br
