/*
 * Tests how control bindings are loaded from saved preferences, changed, saved again and read as
 * input. Apply fills InputBindings from the saved values and falls back to a default, with an
 * error line, where a value can't be used. Rebind and RestoreDefaults change both the live
 * bindings and the preferences. The tests look at the result through InputBindings, PrefsStore and
 * the error lines that the fixture collects.
 */
#include "state/ControlBindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputBindings.h"
#include "platform/prefs/PrefsStore.h"

namespace br {
namespace {

class ControlBindingsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The sink captures this fixture, so TearDown has to replace it before the fixture goes
        // away. Only errors are kept, copied into strings because the line is just a view.
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        Log::SetSink({});
        EngineTest::TearDown();
    }

    // Find's result is dereferenced unchecked, so the action must exist, which means calling Apply
    // first.
    static KeyCode KeyOf(std::string_view action) { return InputBindings::Find(action)->key; }
    static KeyCode PadOf(std::string_view action) { return InputBindings::Find(action)->pad; }

    std::vector<std::string> errors;
};

TEST_F(ControlBindingsTest, WithNothingSavedTheKeysAreTodays) {
    ControlBindings::Apply();
    struct Case {
        std::string_view action;
        std::vector<KeyCode> drives;
    };
    const std::vector<Case> cases = {
        {"gas",
         {KeyCode::UpArrow, KeyCode::W, KeyCode::GamepadRightTrigger, KeyCode::GamepadDpadUp}},
        {"brake",
         {KeyCode::DownArrow, KeyCode::S, KeyCode::GamepadLeftTrigger, KeyCode::GamepadDpadDown}},
        {"left",
         {KeyCode::LeftArrow, KeyCode::A, KeyCode::GamepadStickLeft, KeyCode::GamepadDpadLeft}},
        {"right",
         {KeyCode::RightArrow, KeyCode::D, KeyCode::GamepadStickRight, KeyCode::GamepadDpadRight}},
        {"horn", {KeyCode::H, KeyCode::GamepadY}},
        {"pause", {KeyCode::P, KeyCode::GamepadStart}},
    };
    // The sizes must match, so an extra action fails even if the listed ones are right. The loop
    // below then looks each code up from the key side to see which action owns it.
    ASSERT_EQ(InputBindings::All().size(), cases.size());
    for (const Case& c : cases) {
        for (KeyCode code : c.drives) {
            const InputBinding* holder = InputBindings::Holder(code);
            ASSERT_NE(holder, nullptr) << KeyCodeName(code);
            EXPECT_EQ(holder->action, c.action) << KeyCodeName(code);
        }
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(ControlBindingsTest, ASavedKeyThatCannotBeUsedFallsBackWithOneLogLine) {
    struct Case {
        std::string_view pref;
        std::string_view stored;
        std::string_view action;
        bool pad;
        KeyCode expected;
    };
    const std::vector<Case> cases = {
        {"KeyBinding_gas", "I", "gas", false, KeyCode::I},  // a sound one is kept
        {"KeyBinding_gas", "NoSuchKey", "gas", false, KeyCode::UpArrow},
        {"KeyBinding_gas", "", "gas", false, KeyCode::UpArrow},
        {"KeyBinding_gas", "upArrow ", "gas", false, KeyCode::UpArrow},
        {"KeyBinding_brake", "GamepadX", "brake", false, KeyCode::DownArrow},
        {"PadBinding_horn", "J", "horn", true, KeyCode::GamepadY},
        {"KeyBinding_pause", "Escape", "pause", false, KeyCode::P},
        {"KeyBinding_horn", "F11", "horn", false, KeyCode::H},
        {"PadBinding_pause", "GamepadB", "pause", true, KeyCode::GamepadStart},
        {"KeyBinding_horn", "W", "horn", false, KeyCode::H},  // gas's second key
        {"PadBinding_left", "GamepadY", "left", true, KeyCode::GamepadStickLeft},
    };
    for (const Case& c : cases) {
        // Each case starts afresh. Otherwise a bad value saved by an earlier case would log again
        // and spoil the count of one. The errors are cleared after the reset, so they belong to
        // this Apply alone.
        Engine::Get().Reset();
        errors.clear();
        PrefsStore::SetString(c.pref, c.stored);
        ControlBindings::Apply();
        const KeyCode bound = c.pad ? PadOf(c.action) : KeyOf(c.action);
        EXPECT_EQ(bound, c.expected) << c.pref << " = \"" << c.stored << "\"";
        // A line is expected when the stored name doesn't stand for the expected key. "I" names
        // KeyCode::I, so none; "NoSuchKey" falls back to UpArrow, so one. This also catches
        // "upArrow ", where the resulting key alone would look right.
        const std::size_t lines = c.expected == KeyCodeFromName(c.stored) ? 0u : 1u;
        ASSERT_EQ(errors.size(), lines) << c.pref << " = \"" << c.stored << "\"";
        if (lines) {
            EXPECT_NE(errors[0].find(c.pref), std::string::npos) << errors[0];
        }
        EXPECT_EQ(PrefsStore::GetString(c.pref), c.stored) << "the saved value is left as it was";
    }
}

// Each saved key here is the other action's default. Checking them one at a time against the
// defaults would refuse DownArrow for gas while brake still held it, so the saved set has to be
// judged as a whole.
TEST_F(ControlBindingsTest, SwappedKeysSurviveWhicheverActionLoadsFirst) {
    PrefsStore::SetString("KeyBinding_gas", "DownArrow");
    PrefsStore::SetString("KeyBinding_brake", "UpArrow");
    PrefsStore::SetString("PadBinding_left", "GamepadStickRight");
    PrefsStore::SetString("PadBinding_right", "GamepadStickLeft");
    ControlBindings::Apply();
    EXPECT_EQ(KeyOf("gas"), KeyCode::DownArrow);
    EXPECT_EQ(KeyOf("brake"), KeyCode::UpArrow);
    EXPECT_EQ(PadOf("left"), KeyCode::GamepadStickRight);
    EXPECT_EQ(PadOf("right"), KeyCode::GamepadStickLeft);
    EXPECT_TRUE(errors.empty());

    // Two actions saved on one key: the later one goes back to its own.
    Engine::Get().Reset();
    PrefsStore::SetString("KeyBinding_gas", "J");
    PrefsStore::SetString("KeyBinding_horn", "J");
    ControlBindings::Apply();
    EXPECT_EQ(KeyOf("gas"), KeyCode::J);
    EXPECT_EQ(KeyOf("horn"), KeyCode::H);
    // Only the action that loses the key reports it; gas keeps J without a line.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(ControlBindingsTest, ARefusedKeyChangesNothingAndSaysWhoHoldsIt) {
    ControlBindings::Apply();
    struct Case {
        int row;
        KeyCode code;
        std::string_view message;
    };
    // Rows count from 0 in the order gas, brake, left, right, horn, pause. The message names the
    // key first and its holder second, so "LEFT is already bound to LEFT" means the left arrow and
    // the left action.
    const std::vector<Case> cases = {
        {1, KeyCode::W, "W is already bound to GAS"},
        {0, KeyCode::LeftArrow, "LEFT is already bound to LEFT"},
        {4, KeyCode::P, "P is already bound to PAUSE"},
        {5, KeyCode::GamepadY, "Y is already bound to HORN"},
        {2, KeyCode::GamepadDpadRight, "D-PAD RIGHT is already bound to RIGHT"},
        {0, KeyCode::F11, "F11 is kept for full screen"},
        {4, KeyCode::Escape, "ESCAPE is kept for the menus"},
        {5, KeyCode::GamepadB, "B is kept for the menus"},
    };
    for (const Case& c : cases) {
        const ControlBindings::Result result = ControlBindings::Rebind(c.row, c.code);
        EXPECT_FALSE(result.bound) << c.message;
        EXPECT_EQ(result.message, c.message);
    }
    EXPECT_EQ(KeyOf("gas"), KeyCode::UpArrow);
    EXPECT_EQ(PadOf("pause"), KeyCode::GamepadStart);
    // A refusal must not write a preference either, or the refused key would come back at the next
    // Apply.
    EXPECT_FALSE(PrefsStore::HasKey("KeyBinding_brake"));
    EXPECT_FALSE(PrefsStore::HasKey("PadBinding_pause"));
}

TEST_F(ControlBindingsTest, ARebindingIsSavedAndTheDefaultsComeBack) {
    ControlBindings::Apply();
    ControlBindings::Result result = ControlBindings::Rebind(0, KeyCode::I);
    EXPECT_TRUE(result.bound);
    EXPECT_EQ(result.message, "GAS is now on I");
    // The code itself picks the slot: a gamepad button changes the pad binding of horn and leaves
    // its key alone.
    result = ControlBindings::Rebind(4, KeyCode::GamepadX);
    EXPECT_TRUE(result.bound);
    EXPECT_EQ(KeyOf("gas"), KeyCode::I);
    EXPECT_EQ(InputBindings::Find("gas")->keyAlt, KeyCode::W) << "the second key stays";
    EXPECT_EQ(InputBindings::Holder(KeyCode::UpArrow), nullptr) << "the old key is free";
    EXPECT_TRUE(ControlBindings::Rebind(5, KeyCode::UpArrow).bound) << "and can be taken";
    EXPECT_EQ(PrefsStore::GetString("KeyBinding_gas"), "I");
    EXPECT_EQ(PrefsStore::GetString("PadBinding_horn"), "GamepadX");

    // A new run reads them back.
    InputBindings::Clear();
    ControlBindings::Apply();
    EXPECT_EQ(KeyOf("gas"), KeyCode::I);
    EXPECT_EQ(PadOf("horn"), KeyCode::GamepadX);
    EXPECT_EQ(KeyOf("pause"), KeyCode::UpArrow);

    ControlBindings::RestoreDefaults();
    EXPECT_EQ(KeyOf("gas"), KeyCode::UpArrow);
    EXPECT_EQ(PadOf("horn"), KeyCode::GamepadY);
    EXPECT_EQ(KeyOf("pause"), KeyCode::P);
    // Loading once more shows that the defaults reached the preferences. Had only the live
    // bindings been restored, gas would be back on I.
    InputBindings::Clear();
    ControlBindings::Apply();
    EXPECT_EQ(KeyOf("gas"), KeyCode::UpArrow) << "the defaults are saved too";
    EXPECT_TRUE(errors.empty());
}

// Held and Down work on the action, not on single keys: Down is true only in the frame where the
// action goes from not held to held. A second key pressed meanwhile doesn't trigger it again, and
// releasing the first doesn't end the hold. Each change to the script needs a step before it can
// be read.
TEST_F(ControlBindingsTest, AnActionIsHeldWhileAnyOfItsKeysIsAndGoesDownOnce) {
    ControlBindings::Apply();
    script.PressKey(KeyCode::UpArrow);
    runner.Step(1);
    EXPECT_TRUE(ControlBindings::Held("gas"));
    EXPECT_TRUE(ControlBindings::Down("gas"));
    script.PressKey(KeyCode::GamepadRightTrigger);
    runner.Step(1);
    EXPECT_TRUE(ControlBindings::Held("gas"));
    EXPECT_FALSE(ControlBindings::Down("gas")) << "already held by the up arrow";
    script.ReleaseKey(KeyCode::UpArrow);
    runner.Step(1);
    EXPECT_TRUE(ControlBindings::Held("gas")) << "the trigger still holds it";
    script.ReleaseKey(KeyCode::GamepadRightTrigger);
    runner.Step(1);
    EXPECT_FALSE(ControlBindings::Held("gas"));
    EXPECT_FALSE(ControlBindings::Held("brake"));
    // An unknown action reads as not held.
    EXPECT_FALSE(InputBindings::Held("no such action"));
}

}  // namespace
}  // namespace br
