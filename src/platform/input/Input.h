#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace br {

// What the player does this frame, read anywhere in the game. The input system latches it at
// the start of every frame, so a down or up edge lasts exactly that one frame.
//
// Positions are screen pixels, origin at the bottom left, y up.
//
// Mouse as touch: while no real finger is on the screen, the left mouse button acts as
// touch 0 (fingerId 0): pressing begins it, moving while held moves it, releasing ends it.
// So touch-driven code (the orbit camera, button presses) works with a mouse. The reverse
// holds too: the first real finger drives mousePosition and mouse button 0.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static int touchCount();
    // A touch of this frame by index; a default touch (fingerId -1) when out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // UTF-8 text typed this frame; "\b" is a backspace and "\n" a return.
    static const std::string& inputString();
    // Device tilt in g, for tilt steering; zero on a desktop without a sensor.
    static Vector3 acceleration();

    // "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows, S/W) in [-1, 1],
    // "Mouse X" and "Mouse Y" (pointer movement), "Mouse ScrollWheel". GetAxis eases the
    // keyboard axes in and out over about a third of a second; GetAxisRaw does not.
    static float GetAxis(std::string_view axis);
    static float GetAxisRaw(std::string_view axis);

    // Forgets every key, button, touch and axis; tests call it between cases.
    static void ResetState();

private:
    friend class InputSystem;
    // Applies the events of one frame; realDelta drives the axis easing.
    static void Latch(const std::vector<InputEvent>& events, float realDelta);
};

}  // namespace br
