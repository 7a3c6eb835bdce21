// How the menu is worked: named buttons, keyboard and gamepad focus, music and clicks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/SettingPage.h"
#include "menu/SoundManager.h"
#include "menu/UpgradePage.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/StoreManager.h"

using namespace br;

namespace {

// The operations a button calls, by name.
class CallNames final : public PartialFieldVisitor {
public:
    using PartialFieldVisitor::Visit;
    // Stays empty when the button has no field of the expected name.
    std::vector<std::string> operations;
    // Reflect hands over the button's fields by name, and the one list of interest is copied so it
    // can be read afterwards. The using declaration above keeps the base's other overloads
    // visible, which this one would hide.
    void Visit(std::string_view name, std::vector<std::string>& values) override {
        if (name == "onClickOperations") operations = values;
    }
};

class MenuControlsTest : public MenuSceneFixture {
protected:
    // Gives "(none)" while the focus is hidden, so the name can be compared without a null check.
    static std::string FocusedName() {
        const Selectable* focused = FocusNavigator::Highlighted();
        return focused ? focused->gameObject()->name() : std::string("(none)");
    }
    // A source that is not set counts as silent.
    static bool Playing(const Ref<AudioSource>& source) { return source && source->isPlaying(); }
};

TEST_F(MenuControlsTest, EveryButtonIsNamedAfterTheOperationItCalls) {
    OpenMenu();
    // Buttons that a page field holds carry the field's name instead.
    const std::set<std::string> fieldNamed = {"NextBtn", "Share", "LetsRaceBtn"};
    int buttons = 0;
    Engine::Get().ForEachObject([&](GameObject& object) {
        auto* button = object.GetComponent<Button>();
        // Returning true keeps the walk going, here past objects that are not buttons.
        if (!button) return true;
        ++buttons;
        CallNames calls;
        button->Reflect(calls);
        std::string name = object.name();
        // Repeated buttons carry a suffix after an underscore: SelectLevel_1 is cut to
        // SelectLevel, the operation it calls.
        if (const auto underscore = name.find('_'); underscore != std::string::npos)
            name = name.substr(0, underscore);
        // The whole list is searched, because the first entry is the click sound and the button's
        // own operation comes later.
        const bool named = std::find(calls.operations.begin(), calls.operations.end(), name) !=
                           calls.operations.end();
        EXPECT_TRUE(named || fieldNamed.count(name)) << object.Path();
        // Every press clicks first.
        EXPECT_FALSE(calls.operations.empty()) << object.Path();
        // The check above does not end the test, and front() must not be called on an empty list.
        if (!calls.operations.empty()) {
            EXPECT_EQ(calls.operations.front(), "ButtonSound") << object.Path();
        }
        return true;
    });
    // Without a minimum count, a menu in which no buttons were found would pass.
    EXPECT_GT(buttons, 40);
}

TEST_F(MenuControlsTest, ArrowsMoveAVisibleFocusAndReturnPresses) {
    OpenMenu();
    runner.StepSeconds(1.0f);  // the mode buttons have slid in
    EXPECT_EQ(FocusNavigator::Highlighted(), nullptr) << "hidden until a key is used";
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(FocusedName(), "SinglePlayer") << "the first key shows the focus where it is";
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(FocusedName(), "TimeTrail");
    Tap(KeyCode::UpArrow);
    // Up only has to leave TimeTrail; which button it reaches is left open. The keys that follow
    // lead back to SinglePlayer from there.
    EXPECT_NE(FocusedName(), "TimeTrail");
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::LeftArrow);  // nothing further that way: the focus stays
    EXPECT_EQ(FocusedName(), "SinglePlayer");
    Tap(KeyCode::Return);
    EXPECT_TRUE(IsOpen(LevelSelectionPage::Obj.Get()));
    EXPECT_TRUE(Menu::isSinglePlayer);

    // Gamepad A presses the focused level; Escape (a gamepad's B) goes back.
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(FocusedName(), "SelectLevel_1");
    Tap(KeyCode::GamepadA);
    EXPECT_TRUE(IsOpen(UpgradePage::Obj.Get()));
    Tap(KeyCode::Escape);
    EXPECT_TRUE(IsOpen(LevelSelectionPage::Obj.Get()));
    Tap(KeyCode::Escape);
    EXPECT_TRUE(IsOpen(Menu::Obj.Get()));
    EXPECT_TRUE(FocusNavigator::BackTaken() == false);

    // On the main menu Escape is left to the exit confirmation.
    script.PressKey(KeyCode::Escape);
    // The key is pressed and released by hand with a frame between, so BackTaken is read while
    // Escape is still down.
    runner.Step(1);
    EXPECT_FALSE(FocusNavigator::BackTaken());
    script.ReleaseKey(KeyCode::Escape);
    runner.Step(1);
    EXPECT_TRUE(IsOpen(Menu::Obj.Get()));
}

TEST_F(MenuControlsTest, AFingerOnAButtonPressesIt) {
    OpenMenu();
    runner.StepSeconds(1.0f);
    // Read after the buttons have slid in, so the centre is where the button rests. The touch
    // needs screen coordinates, hence the conversion from the canvas.
    auto* rect = Active("MultiPlayer")->GetComponent<RectTransform>();
    script.Tap(0, rect->canvas()->CanvasToScreen(rect->rect().center()));
    runner.Step(3);
    EXPECT_FALSE(Menu::isSinglePlayer);
    // This mode goes straight to the garage, with no level to choose.
    EXPECT_TRUE(IsOpen(UpgradePage::Obj.Get()));
}

TEST_F(MenuControlsTest, FocusFollowsTheTopPageAndAPointerPressHidesIt) {
    OpenMenu();
    runner.StepSeconds(1.0f);
    Click("OpenSettingPage");
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(FocusedName(), "OnSoundClick") << "the settings over the menu hold the focus";
    Tap(KeyCode::Return);
    EXPECT_EQ(SettingPage::Obj->SoundText->text, "SOUND ON");
    Tap(KeyCode::Escape);
    EXPECT_FALSE(IsOpen(SettingPage::Obj.Get()));
    Tap(KeyCode::RightArrow);
    // Which button gets the focus is left open; it only has to be visible again once the settings
    // are closed.
    EXPECT_NE(FocusedName(), "(none)") << "back on the main menu";

    // A press near the screen's corner, not aimed at a button, is enough to hide the focus.
    script.Tap(1, Vector2(5.0f, 5.0f));
    runner.Step(2);
    EXPECT_EQ(FocusNavigator::Highlighted(), nullptr);
}

TEST_F(MenuControlsTest, TheNameCanBeTypedWithTheKeyboardAlone) {
    OpenMenu();
    Click("ShowSelectPic");
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(FocusedName(), "NameField");
    Tap(KeyCode::Return);
    auto* field = Active("NameField")->GetComponent<InputField>();
    ASSERT_TRUE(field->isFocused()) << "Return starts the entry";
    script.Type("Kim");
    runner.Step(1);
    // The key press and the newline character arrive in the same frame. The text must come out as
    // "Kim" without the newline, and the Return that ends the entry must not start it again.
    script.PressKey(KeyCode::Return);
    script.Type("\n");
    runner.Step(1);
    script.ReleaseKey(KeyCode::Return);
    runner.Step(1);
    EXPECT_FALSE(field->isFocused()) << "and Return ends it";
    EXPECT_EQ(field->text(), "Kim");
    // With the entry over, the arrow keys move the focus again.
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(FocusedName(), "NextBtn");
    Tap(KeyCode::Return);
    EXPECT_TRUE(IsOpen(Menu::Obj.Get()));
}

TEST_F(MenuControlsTest, EachPagePlaysItsMusicAndButtonsClick) {
    OpenMenu();
    SoundManager* sound = SoundManager::staticscript_soundMgr.Get();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(Playing(sound->audio_menu));
    EXPECT_FALSE(Playing(sound->audio_levelSelection));
    // Silenced first, so that a playing click sound can only come from the press that follows.
    sound->audio_btn->Stop();
    Click("SinglePlayer");
    EXPECT_TRUE(Playing(sound->audio_btn));
    EXPECT_TRUE(Playing(sound->audio_levelSelection));
    EXPECT_FALSE(Playing(sound->audio_menu));
    Click("SelectLevel_1");
    EXPECT_TRUE(Playing(sound->audio_levelSelection)) << "the garage keeps it";
    // Goes back through both pages, since the menu's music returns only on the menu itself.
    Click("OpenLevelselection");
    Click("OpenMenuPage");
    EXPECT_TRUE(Playing(sound->audio_menu));
    EXPECT_FALSE(Playing(sound->audio_levelSelection));
    Click("MultiPlayer");
    Click("SelectBus");
    // In this mode the bus choice starts a sound of its own.
    EXPECT_TRUE(Playing(sound->audio_multi_shuffe));
}

}  // namespace
