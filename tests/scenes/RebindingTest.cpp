// Keys a player rebinds on the settings page, and the race driven by them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MenuSceneFixture.h"
#include "menu/ControlsList.h"
#include "menu/SettingPage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputBindings.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "race/IngameManager.h"
#include "race/PausePage.h"
#include "race/UIManager.h"
#include "state/SceneNames.h"

using namespace br;

namespace {

class RebindingTest : public MenuSceneFixture {
protected:
    // Takes the path a player would, so the list exists only because the settings page was opened.
    void OpenControls() {
        OpenMenu();
        Click("OpenSettingPage");
        ASSERT_TRUE(IsOpen(SettingPage::Obj.Get()));
        ASSERT_NE(ControlsList::Obj.Get(), nullptr);
    }
    // The key shown on a binding button ("CaptureKey_0" ...).
    static std::string Caption(std::string_view button) {
        // A hidden or missing button gives a readable text, so the comparison fails with a message
        // instead of a crash on null.
        GameObject* object = Active(button);
        if (!object) return "(no button)";
        return object->transform()->Find("Caption")->gameObject()->GetComponent<Text>()->text;
    }
    static std::string Message() { return ControlsList::Obj->Message->text; }
    // Focuses the button as the arrows would and presses it with `submit`.
    void PressByKey(std::string_view button, KeyCode submit) {
        // Focus is set directly, but the press goes through the key, so the submit handling is
        // tested as well as the button. The button must be active.
        FocusNavigator::Focus(Active(button)->GetComponent<Button>());
        Tap(submit);
    }

    // Needs the main menu in front, with the settings page closed. It waits for the placed bus,
    // since the scene exists before the level has a player.
    VehicleController* StartLevelOne() {
        Click("SinglePlayer");
        Click("SelectLevel_1");
        Click("SelectBus");
        EXPECT_EQ(SceneName(), SceneNames::Race);
        EXPECT_TRUE(
            runner.StepUntil([] { return IngameManager::Obj && IngameManager::Obj->_player; }, 5));
        runner.StepSeconds(1.0f);  // settled on the start line
        return IngameManager::Obj->_player->GetComponent<VehicleController>();
    }
    // The speed after holding `key` for a second and a half, then letting go and stopping.
    float SpeedWhileHolding(VehicleController& bus, KeyCode key) {
        script.PressKey(key);
        runner.StepSeconds(1.5f);
        // Read before the key is released, while the bus is still driven. The braking afterwards
        // brings it to rest, so one measurement does not carry speed into the next; this relies on
        // S still being bound to the brake.
        const float speed = bus.currentSpeed();
        script.ReleaseKey(key);
        script.PressKey(KeyCode::S);
        runner.StepSeconds(2.5f);
        script.ReleaseKey(KeyCode::S);
        runner.Step(1);
        return speed;
    }
};

TEST_F(RebindingTest, AReboundKeyDrivesTheBusAndTheOldOneNoLonger) {
    OpenControls();
    EXPECT_EQ(Caption("CaptureKey_0"), "UP");
    Click("CaptureKey_0");
    // Rows count from 0, and -1 means that no capture is waiting.
    EXPECT_EQ(ControlsList::Obj->capturingRow(), 0);
    Tap(KeyCode::I);
    EXPECT_EQ(ControlsList::Obj->capturingRow(), -1);
    EXPECT_EQ(Caption("CaptureKey_0"), "I");
    EXPECT_EQ(Message(), "GAS is now on I");
    Click("Close");
    // The binding is stored as the key's shown name, under the name of the action.
    EXPECT_EQ(PrefsStore::GetString("KeyBinding_gas"), "I");

    VehicleController* bus = StartLevelOne();
    ASSERT_NE(bus, nullptr);
    // Below 1 allows for slight rolling; above 5 can be reached only by real driving. W is
    // measured too, because rebinding replaces the first key and must leave the second alone.
    EXPECT_LT(SpeedWhileHolding(*bus, KeyCode::UpArrow), 1.0f) << "the old key drives nothing";
    EXPECT_GT(SpeedWhileHolding(*bus, KeyCode::I), 5.0f);
    EXPECT_GT(SpeedWhileHolding(*bus, KeyCode::W), 5.0f) << "the second key stays";

    // The pause action opens the pause page, as its button does.
    script.PressKey(KeyCode::P);
    runner.Step(2);
    EXPECT_TRUE(IsOpen(PausePage::Obj.Get()));
}

TEST_F(RebindingTest, TheKeyboardAloneRebindsAndIsToldWhatIsRefused) {
    OpenControls();
    PressByKey("CaptureKey_1", KeyCode::Return);
    ASSERT_EQ(ControlsList::Obj->capturingRow(), 1) << "Return opens the capture";
    // The capture panel must own the focus, or keys meant for the binding would still move and
    // press things on the page behind it.
    EXPECT_EQ(FocusGroup::Top(), ControlsList::Obj->CapturePanel->GetComponent<FocusGroup>());
    // W is the second key of GAS, so the refusal has to look at both keys of the other actions.
    // The capture ends and the old key stays.
    Tap(KeyCode::W);
    EXPECT_EQ(Message(), "W is already bound to GAS");
    EXPECT_EQ(Caption("CaptureKey_1"), "DOWN");
    EXPECT_EQ(FocusNavigator::Highlighted(), Active("CaptureKey_1")->GetComponent<Button>())
        << "the focus comes back to the row";

    // Escape cancels the capture and leaves the page open.
    Tap(KeyCode::Return);
    ASSERT_EQ(ControlsList::Obj->capturingRow(), 1);
    Tap(KeyCode::Escape);
    EXPECT_EQ(ControlsList::Obj->capturingRow(), -1);
    EXPECT_TRUE(IsOpen(SettingPage::Obj.Get()));
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Caption("CaptureKey_1"), "DOWN");

    // An arrow key is a key like any other while the capture waits: it binds, not moves.
    PressByKey("CaptureKey_4", KeyCode::Return);
    // A refused key also ends the capture, which is why each further attempt starts with another
    // Return. That Return reaches the same row because the focus comes back to it.
    Tap(KeyCode::F11);
    EXPECT_EQ(Message(), "F11 is kept for full screen");
    Tap(KeyCode::Return);
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(Message(), "UP is already bound to GAS");
    Tap(KeyCode::Return);
    // The first Return opens the capture and the second is the key being bound, so one press must
    // not count for both.
    Tap(KeyCode::Return);
    EXPECT_EQ(Caption("CaptureKey_4"), "ENTER") << "the opening press itself is not taken";

    // DEFAULTS puts everything back.
    Click("RestoreDefaults");
    EXPECT_EQ(Caption("CaptureKey_4"), "H");
    EXPECT_EQ(Message(), "Default controls are back");
    EXPECT_EQ(PrefsStore::GetString("KeyBinding_horn"), "H");
}

TEST_F(RebindingTest, AGamepadRebindsItsOwnButtonsAndBCancels) {
    OpenControls();
    PressByKey("CapturePad_4", KeyCode::GamepadA);
    ASSERT_EQ(ControlsList::Obj->capturingRow(), 4);
    Tap(KeyCode::H);  // a keyboard key does not bind a gamepad button
    EXPECT_EQ(ControlsList::Obj->capturingRow(), 4);
    Tap(KeyCode::GamepadX);
    EXPECT_EQ(Caption("CapturePad_4"), "X");
    // The pad button and the key are separate entries of one action: setting X on the pad leaves H
    // on the keyboard.
    EXPECT_EQ(InputBindings::Find("horn")->pad, KeyCode::GamepadX);
    EXPECT_EQ(InputBindings::Find("horn")->key, KeyCode::H);

    PressByKey("CapturePad_5", KeyCode::GamepadA);
    Tap(KeyCode::GamepadB);
    EXPECT_EQ(ControlsList::Obj->capturingRow(), -1);
    EXPECT_TRUE(IsOpen(SettingPage::Obj.Get())) << "B only cancels the capture";
    EXPECT_EQ(Caption("CapturePad_5"), "START");

    // Start is the menus' back key too, but a capture takes it as a button.
    PressByKey("CapturePad_4", KeyCode::GamepadA);
    // Were Start handled as back here, the capture would be cancelled with no message. The refusal
    // naming PAUSE shows that it was taken as a candidate.
    Tap(KeyCode::GamepadStart);
    EXPECT_EQ(Message(), "START is already bound to PAUSE");
    EXPECT_TRUE(IsOpen(SettingPage::Obj.Get()));
}

TEST_F(RebindingTest, TheArrowsReachEveryControlOfTheSettingsPage) {
    OpenControls();
    const FocusGroup* group = SettingPage::Obj->GetComponent<FocusGroup>();
    const std::vector<Selectable*> all = group->Candidates();
    EXPECT_GE(all.size(), 16u) << "sound, rating, ghost, close, twelve bindings and DEFAULTS";
    // Walks outwards from the control that gets the focus first, trying four directions from each
    // one found, until nothing new turns up. What is missing from the set at the end cannot be
    // reached by arrows.
    std::set<Selectable*> seen = {group->first.Get()};
    std::vector<Selectable*> todo = {group->first.Get()};
    while (!todo.empty()) {
        Selectable* from = todo.back();
        todo.pop_back();
        for (const Vector2 way : {Vector2(1.0f, 0.0f), Vector2(-1.0f, 0.0f), Vector2(0.0f, 1.0f),
                                  Vector2(0.0f, -1.0f)}) {
            Selectable* next = FocusNavigator::Nearest(*from, way, all);
            // The insert reports true only the first time a control is met, so each is queued once
            // and the walk ends even though neighbours lead back to each other.
            if (next && seen.insert(next).second) todo.push_back(next);
        }
    }
    for (Selectable* control : all) {
        EXPECT_TRUE(seen.count(control)) << control->gameObject()->name() << " is out of reach";
    }
}

}  // namespace
