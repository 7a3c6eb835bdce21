#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/InputSource.h"

namespace br {

// An input source that tests and the automation driver fill by hand. Everything queued before
// a frame is seen by that frame, in the order it was queued.
class ScriptedInput final : public InputSource {
public:
    void Poll(std::vector<InputEvent>& events) override;

    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);

    // Pointer position in screen pixels (origin bottom left, y up).
    void MovePointer(Vector2 position);
    void PressPointer(int button = 0);
    void ReleasePointer(int button = 0);
    // Moves there, then presses and releases the left button, all in the next frame.
    void Click(Vector2 position);
    void Scroll(Vector2 amount);

    void BeginTouch(int fingerId, Vector2 position);
    void MoveTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId);
    void CancelTouch(int fingerId);
    // A finger that goes down and up at one point: Began next frame, Ended the frame after.
    void Tap(int fingerId, Vector2 position);

    // UTF-8 text as typed; "\b" erases a character, "\n" ends an entry.
    void Type(std::string_view text);
    void SetAcceleration(Vector3 acceleration);

    bool empty() const { return pending_.empty(); }

private:
    void Push(InputEvent event);

    Vector2 FingerPosition(int fingerId) const;

    std::vector<InputEvent> pending_;
    Vector2 pointer_{0.0f};
    // Last position of each finger, so an end carries where the finger left the screen.
    std::vector<std::pair<int, Vector2>> fingers_;
};

}  // namespace br
