#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/InputSource.h"
#include "platform/input/KeyCode.h"

namespace br {

// Input from SDL's event queue: the window hands every event to HandleEvent and the input
// system drains them once a frame through Poll.
//
// - Keyboard keys by position (scancode), so WASD drive on any layout; Backspace and Return
//   also arrive as "\b" and "\n" text. Text input is on for the whole run and feeds the
//   focused input field.
// - The mouse in pixels of the drawable area, y flipped to the bottom-left origin; mouse
//   events that SDL makes up from touches are dropped, as the real touches arrive too.
// - Touch screens: each finger is a touch with a small id, in pixels.
// - Game controllers send codes of their own (GamepadA ... GamepadStickRight): each button,
//   the triggers and the left stick pushed sideways past a threshold, so a controller and the
//   keyboard can drive different actions. MenuKeys reads them as the interface's arrows,
//   submit and back keys.
class SdlInputSource final : public InputSource {
public:
    SdlInputSource();
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    // Takes one `const SDL_Event*` (as Window::PollEvents hands it on).
    void HandleEvent(const void* sdlEvent);
    void Poll(std::vector<InputEvent>& events) override;

    // Lets go of every key, button and finger, as when the window loses the focus.
    void ReleaseAll();
    int gamepadCount() const { return static_cast<int>(gamepads_.size()); }

    // The KeyCode of an SDL scancode, KeyCode::None for keys the game does not read.
    static KeyCode KeyFromScancode(int scancode);

private:
    enum Holder : std::uint8_t { Keyboard = 1, Gamepad = 2 };

    void Hold(KeyCode key, Holder holder, bool down);
    void HandleAxis(int axis, float value);
    int FingerSlot(std::int64_t fingerId, bool create);
    Vector2 WindowToPixels(std::uint32_t windowId, float x, float y) const;
    Vector2 NormalizedToPixels(float x, float y) const;

    std::vector<InputEvent> pending_;
    std::array<std::uint8_t, KeyCodeCount> holders_{};
    std::map<std::int32_t, void*> gamepads_;  // instance id -> SDL_GameController*
    std::map<std::int64_t, int> fingers_;     // SDL finger id -> touch id
    std::array<bool, 3> mouseButtons_{};
    Vector2 lastMouse_{0.0f};
    bool controllerSubsystem_ = false;
};

}  // namespace br
