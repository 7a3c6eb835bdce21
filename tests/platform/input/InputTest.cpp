/*
 * Checks how scripted events become the per-frame state that game code reads through the static
 * Input calls. A test queues events on script, calls runner.Step() to run a frame and then reads
 * Input. Edges such as a key going down or a touch beginning last one frame, while held keys and
 * tilt persist. An added or missing Step therefore shifts the meaning of the checks after it.
 */
#include <cmath>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

namespace br {
namespace {

using InputTest = EngineTest;

// One row is one frame: the actions queued before the step and the three answers expected for
// Escape after it. The fields down and up are edges, while held is the state at the end of the
// frame, so both edges can be true in one row.
struct KeyFrame {
    std::vector<std::string> actions;  // "+Key" presses, "-Key" releases, in order
    bool down;
    bool held;
    bool up;
};

TEST_F(InputTest, KeyEdgesLastExactlyOneFrame) {
    const std::vector<KeyFrame> frames = {
        {{"+Escape"}, true, true, false},
        {{}, false, true, false},
        {{"+Escape"}, false, true, false},  // a repeat while held is not a new press
        {{"-Escape"}, false, false, true},
        {{}, false, false, false},
        {{"-Escape"}, false, false, false},           // releasing a released key: nothing
        {{"+Escape", "-Escape"}, true, false, true},  // a press and release within a frame
        {{"+Escape", "-Escape", "+Escape"}, true, true, true},
        {{}, false, true, false},
    };
    // The rows are one continuous history without a reset in between. The repeated press in the
    // third row is ignored just because Escape is still held from the first.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        for (const std::string& action : frames[i].actions) {
            // The first character is the sign and the rest the key name, so "+Escape" looks up
            // "Escape". A sign other than '+' counts as a release.
            const KeyCode key = KeyCodeFromName(action.substr(1));
            if (action[0] == '+') {
                script.PressKey(key);
            } else {
                script.ReleaseKey(key);
            }
        }
        runner.Step();
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), frames[i].down);
        EXPECT_EQ(Input::GetKey(KeyCode::Escape), frames[i].held);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Escape), frames[i].up);
        EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    }
}

TEST_F(InputTest, KeyNamesRoundTrip) {
    // Each value below KeyCodeCount needs a name of its own. If two keys shared one, the lookup
    // could return just one of them and the other would fail here.
    for (int i = 1; i < KeyCodeCount; ++i) {
        const auto key = static_cast<KeyCode>(i);
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key) << KeyCodeName(key);
    }
    EXPECT_EQ(KeyCodeFromName("NoSuchKey"), KeyCode::None);
    // Neither None nor Count stands for a key, yet both can be passed in and have to read as not
    // held.
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

TEST_F(InputTest, TouchPhasesOverSeveralFrames) {
    script.BeginTouch(3, {100.0f, 200.0f});
    runner.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // The argument of GetTouch is a place in the list, while fingerId is the number the finger
    // came with: here place 0 holds finger 3.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100.0f, 200.0f));

    script.MoveTouch(3, {110.0f, 190.0f});
    script.MoveTouch(3, {130.0f, 180.0f});
    // Both moves fold into one Moved phase. The delta runs from the position of the last frame,
    // 130 - 100 = 30 and 180 - 200 = -20, not from the move in between.
    runner.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30.0f, -20.0f));

    // A finger without events is still listed, and its delta drops to zero, so code that adds up
    // deltas does not count the last move twice.
    runner.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0.0f));

    script.BeginTouch(7, {500.0f, 50.0f});
    script.EndTouch(3);
    runner.Step();
    // An ended touch stays in the list for the frame it ends in, at its last position, and the new
    // finger is added behind it.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130.0f, 180.0f));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    script.CancelTouch(7);
    runner.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // Finger 3 has left the list, so finger 7 slides from place 1 to place 0. Code that follows a
    // finger across frames has to go by fingerId.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);

    runner.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);  // out of range reads as no touch
}

TEST_F(InputTest, TapWithinOneFrameShowsBeganThenEnded) {
    script.Tap(1, {40.0f, 60.0f});
    script.Tap(1, {45.0f, 65.0f});  // the same finger again, still in that frame
    std::vector<TouchPhase> seen;
    // A touch shows one phase per frame, so the four events queued at once need four frames. The
    // remaining frame has no touch and adds nothing to seen.
    for (int frame = 0; frame < 5; ++frame) {
        runner.Step();
        if (Input::touchCount() > 0) seen.push_back(Input::GetTouch(0).phase);
    }
    const std::vector<TouchPhase> expected = {TouchPhase::Began, TouchPhase::Ended,
                                              TouchPhase::Began, TouchPhase::Ended};
    EXPECT_EQ(seen, expected);
}

TEST_F(InputTest, MouseActsAsTouchZeroWithoutRealTouches) {
    script.MovePointer({10.0f, 20.0f});
    script.PressPointer(0);
    runner.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10.0f, 20.0f, 0.0f));
    // The held left button stands in as a touch with finger id 0 while no finger is down.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    script.MovePointer({15.0f, 20.0f});
    runner.Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5.0f, 0.0f));

    // A real finger takes over the touch list while it is down.
    script.BeginTouch(4, {300.0f, 300.0f});
    runner.Step();
    // The left button is still held, yet there is one entry: the real finger replaces the mouse
    // touch and is not added to it.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);

    script.EndTouch(4);
    script.ReleasePointer(0);
    runner.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The list is read one step after the releases, because a touch is still listed in the frame
    // it ends.
    runner.Step();
    EXPECT_EQ(Input::touchCount(), 0);

    // The right button is no touch.
    script.PressPointer(1);
    runner.Step();
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FirstRealFingerDrivesThePointer) {
    script.BeginTouch(2, {50.0f, 80.0f});
    script.BeginTouch(5, {600.0f, 80.0f});
    runner.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(50.0f, 80.0f, 0.0f));

    script.MoveTouch(5, {650.0f, 80.0f});
    script.MoveTouch(2, {70.0f, 90.0f});
    // Finger 5 moves too, but the pointer stays with finger 2, which went down first.
    runner.Step();
    EXPECT_EQ(Input::mousePosition(), Vector3(70.0f, 90.0f, 0.0f));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // Finger 5 is still down, yet the button goes up: the pointer is not handed on to a finger
    // that remains.
    script.EndTouch(2);
    runner.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, TypedTextAndTiltLastTheirFrame) {
    script.Type("ab");
    // Text typed in several pieces within a frame is joined in order, and a two-byte UTF-8
    // character has to come through whole.
    script.Type("\xC3\xA9");
    script.SetAcceleration({0.3f, -0.9f, 0.1f});
    runner.Step();
    EXPECT_EQ(Input::inputString(), "ab\xC3\xA9");
    EXPECT_EQ(Input::acceleration(), Vector3(0.3f, -0.9f, 0.1f));
    runner.Step();
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::acceleration(), Vector3(0.3f, -0.9f, 0.1f));  // tilt holds until it changes
}

TEST_F(InputTest, KeyboardAxesEaseButRawAxesDoNot) {
    script.PressKey(KeyCode::RightArrow);
    runner.Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // The eased axis moves 3 units a second, so one frame at 60 frames a second adds 0.05. After
    // 30 more frames the sum would be 1.55, but the value stops at 1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 60.0f, 1e-5f);
    runner.Step(30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    // Reversing snaps through zero rather than easing across it.
    script.ReleaseKey(KeyCode::RightArrow);
    script.PressKey(KeyCode::A);
    // The old value of 1 is dropped to 0 before the first step the other way, which gives -0.05.
    // Easing on from 1 would give 0.95.
    runner.Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f / 60.0f, 1e-5f);

    script.PressKey(KeyCode::D);  // both directions held cancel out
    runner.Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);

    script.PressKey(KeyCode::W);
    runner.Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("NoSuchAxis"), 0.0f);
}

TEST_F(InputTest, NoSourceMeansNothingHeld) {
    script.PressKey(KeyCode::Space);
    runner.Step();
    ASSERT_TRUE(Input::GetKey(KeyCode::Space));
    // Without a source no release can arrive. Code that removes the source has to call ResetState
    // itself if keys must not stay held.
    services().input().SetSource(nullptr);
    runner.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));  // held until released...
    Input::ResetState();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));  // ...or forgotten
}

}  // namespace
}  // namespace br
