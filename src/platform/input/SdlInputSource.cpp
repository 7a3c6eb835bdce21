/*
 * Turns SDL events into InputEvents and queues them until Poll hands them over. HandleEvent is the
 * entry point: keys, gamepad buttons and axes pass through Hold, which records who holds each key
 * and queues an event just when the key's overall state changes. Mouse and touch events are
 * converted to y-up pixels and queued directly. Held keys, mouse buttons, finger slots and open
 * controllers are remembered between events, so that ReleaseAll or an unplugged controller can end
 * what is still down.
 */
#include "platform/input/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace br {
namespace {

// Stick and trigger thresholds with a little hysteresis, so a resting stick does not chatter.
constexpr float StickPress = 0.4f;
// Between the two stick thresholds nothing changes: at 0.35 a pushed stick stays pushed and a
// resting one stays at rest.
constexpr float StickRelease = 0.3f;
constexpr float TriggerPress = 0.3f;
constexpr float TriggerRelease = 0.2f;

// Relies on A to Z being consecutive in KeyCode: offset 2 gives C.
KeyCode LetterKey(int offset) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + offset);
}

// Buttons without a code here become None, which Hold ignores.
KeyCode GamepadButtonKey(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return KeyCode::GamepadA;
        case SDL_CONTROLLER_BUTTON_B:
            return KeyCode::GamepadB;
        case SDL_CONTROLLER_BUTTON_X:
            return KeyCode::GamepadX;
        case SDL_CONTROLLER_BUTTON_Y:
            return KeyCode::GamepadY;
        case SDL_CONTROLLER_BUTTON_BACK:
            return KeyCode::GamepadBack;
        case SDL_CONTROLLER_BUTTON_START:
            return KeyCode::GamepadStart;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return KeyCode::GamepadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return KeyCode::GamepadRightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return KeyCode::GamepadLeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return KeyCode::GamepadRightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return KeyCode::GamepadDpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return KeyCode::GamepadDpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return KeyCode::GamepadDpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return KeyCode::GamepadDpadRight;
        default:
            return KeyCode::None;
    }
}

// Maps to InputEvent's numbering, which differs in order from SDL's, where middle is 2 and right
// is 3. The result also indexes mouseButtons_, so callers must drop -1 first.
int MouseButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

// Scancodes name a key's physical place, not the letter printed on it, so WASD keeps its shape on
// other keyboard layouts. The ranges depend on both enums running consecutively: SDL_SCANCODE_3 is
// two past SDL_SCANCODE_1, giving Alpha1 + 2 = Alpha3.
KeyCode SdlInputSource::KeyFromScancode(int scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return LetterKey(scancode - SDL_SCANCODE_A);
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + scancode - SDL_SCANCODE_1);
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + scancode - SDL_SCANCODE_F1);
    }
    switch (scancode) {
        // SDL places 0 after 9, while KeyCode places Alpha0 before Alpha1, so zero cannot join the
        // range above.
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_ESCAPE:
        // The Android back button arrives as this scancode and so acts as Escape.
        case SDL_SCANCODE_AC_BACK:
            return KeyCode::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

// A failed controller start is logged and otherwise tolerated; keyboard, mouse and touch do not
// depend on it.
SdlInputSource::SdlInputSource() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        controllerSubsystem_ = true;
    } else {
        Log::Errorf("--- no game controllers: {}", SDL_GetError());
    }
    // Typed text feeds whichever input field has the focus; on a desktop it costs nothing.
    SDL_StartTextInput();
}

// Controllers are closed while their subsystem is still running, and the subsystem is quit just
// when the constructor managed to start it, which keeps SDL's reference count balanced.
SdlInputSource::~SdlInputSource() {
    for (auto& [id, pad] : gamepads_)
        SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    gamepads_.clear();
    if (controllerSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Appends after whatever the caller already has, then empties the queue so that each event is
// delivered once.
void SdlInputSource::Poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

// Each key has a bit mask of holders, and an event is queued when the mask changes between zero
// and nonzero. A repeated press or a release of a key not held therefore queues nothing, and if
// both Keyboard and Gamepad hold a key, letting go of one sends no KeyUp.
void SdlInputSource::Hold(KeyCode key, Holder holder, bool down) {
    if (key == KeyCode::None) return;
    std::uint8_t& holders = holders_[static_cast<int>(key)];
    const bool wasDown = holders != 0;
    holders = down ? (holders | holder) : (holders & ~holder);
    const bool isDown = holders != 0;
    if (wasDown == isDown) return;
    InputEvent event;
    event.type = isDown ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    event.key = key;
    pending_.push_back(event);
}

// Expects value in [-1, 1]. A trigger going 0.35, 0.25, 0.15 queues KeyDown at the first, nothing
// at the second and KeyUp at the third. Axes not listed are ignored.
void SdlInputSource::HandleAxis(int axis, float value) {
    const auto hold = [this](KeyCode key, bool inRange, bool outOfRange) {
        // Looks at the Gamepad bit alone, so a keyboard hold does not count as the stick or
        // trigger being pushed.
        const bool held = (holders_[static_cast<int>(key)] & Gamepad) != 0;
        if (!held && inRange) Hold(key, Gamepad, true);
        if (held && outOfRange) Hold(key, Gamepad, false);
    };
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            // The left direction is negative, so both comparisons are mirrored: held from -0.4
            // down, let go above -0.3.
            hold(KeyCode::GamepadStickLeft, value <= -StickPress, value > -StickRelease);
            hold(KeyCode::GamepadStickRight, value >= StickPress, value < StickRelease);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            hold(KeyCode::GamepadRightTrigger, value >= TriggerPress, value < TriggerRelease);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            hold(KeyCode::GamepadLeftTrigger, value >= TriggerPress, value < TriggerRelease);
            break;
        default:
            break;
    }
}

// Gives each finger on the screen a small number in place of SDL's arbitrary id. A new finger
// takes the lowest free slot: with 0 and 1 in use, lifting 0 lets the next finger become 0. An
// unknown finger gets -1 unless `create` is set.
int SdlInputSource::FingerSlot(std::int64_t fingerId, bool create) {
    if (auto found = fingers_.find(fingerId); found != fingers_.end()) return found->second;
    if (!create) return -1;
    int slot = 0;
    for (bool taken = true; taken; ++slot) {
        taken = std::any_of(fingers_.begin(), fingers_.end(),
                            [slot](const auto& entry) { return entry.second == slot; });
        // Leaves before the loop's ++slot runs, so slot still names the free one.
        if (!taken) break;
    }
    fingers_[fingerId] = slot;
    return slot;
}

// Mouse positions come in window units, which can be coarser than pixels on a high-density
// display. For an 800x600 window with a 1600x1200 drawable, (100, 50) becomes (200, 1200 - 1 -
// 100) = (200, 1099). With no window to measure, the position passes through unchanged.
Vector2 SdlInputSource::WindowToPixels(std::uint32_t windowId, float x, float y) const {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) window = SDL_GL_GetCurrentWindow();
    if (!window) return Vector2(x, y);
    int windowW = 1, windowH = 1, pixelW = 1, pixelH = 1;
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_GL_GetDrawableSize(window, &pixelW, &pixelH);
    const float sx = windowW > 0 ? static_cast<float>(pixelW) / static_cast<float>(windowW) : 1.0f;
    const float sy = windowH > 0 ? static_cast<float>(pixelH) / static_cast<float>(windowH) : 1.0f;
    // The top pixel row becomes row height - 1.
    return Vector2(x * sx, static_cast<float>(pixelH) - 1.0f - y * sy);
}

// SDL reports fingers as fractions of the window from the top left. On a 1600x1200 drawable,
// (0.25, 0.25) becomes (400, 900). Without a current window the size stays 1x1, so the result
// remains a fraction.
Vector2 SdlInputSource::NormalizedToPixels(float x, float y) const {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int pixelW = 1, pixelH = 1;
    if (window) SDL_GL_GetDrawableSize(window, &pixelW, &pixelH);
    return Vector2(x * static_cast<float>(pixelW), (1.0f - y) * static_cast<float>(pixelH));
}

// sdlEvent must point to an SDL_Event; event types not listed are ignored.
void SdlInputSource::HandleEvent(const void* sdlEvent) {
    const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
    InputEvent event;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            // Has to come before the repeat check below, which would otherwise swallow the repeats
            // of a held backspace.
            if (down && e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) {
                event.type = InputEvent::Type::Text;
                event.text = "\b";  // repeats erase on, as held backspace does
                pending_.push_back(event);
            }
            // From here on a held key counts once, so holding Return yields a single "\n".
            if (e.key.repeat) return;
            const SDL_Scancode code = e.key.keysym.scancode;
            if (down && (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER)) {
                event.type = InputEvent::Type::Text;
                event.text = "\n";
                pending_.push_back(event);
            }
            Hold(KeyFromScancode(code), Keyboard, down);
            return;
        }
        case SDL_TEXTINPUT:
            event.type = InputEvent::Type::Text;
            event.text = e.text.text;
            pending_.push_back(event);
            return;
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events; the finger cases below already cover them,
            // and taking both would count each touch twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            event.type = InputEvent::Type::PointerMove;
            event.position = WindowToPixels(e.motion.windowID, static_cast<float>(e.motion.x),
                                            static_cast<float>(e.motion.y));
            lastMouse_ = event.position;
            pending_.push_back(event);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            const int button = MouseButtonIndex(e.button.button);
            if (button < 0) return;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Drops an event that changes nothing, such as the real button release that arrives
            // after ReleaseAll has already queued one.
            if (mouseButtons_[button] == down) return;
            mouseButtons_[button] = down;
            event.type = down ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
            event.id = button;
            event.position = WindowToPixels(e.button.windowID, static_cast<float>(e.button.x),
                                            static_cast<float>(e.button.y));
            lastMouse_ = event.position;
            pending_.push_back(event);
            return;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            event.type = InputEvent::Type::Scroll;
            event.position = Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y));
            // A flipped wheel reports its amounts with the opposite sign; negating restores the
            // usual direction.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) event.position *= -1.0f;
            pending_.push_back(event);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool begins = e.type == SDL_FINGERDOWN;
            // A slot is created just for a finger going down; motion and lift must find an
            // existing one.
            const int slot = FingerSlot(e.tfinger.fingerId, begins);
            if (slot < 0) return;  // a finger that went down before we listened
            event.type = begins                       ? InputEvent::Type::TouchBegin
                         : e.type == SDL_FINGERMOTION ? InputEvent::Type::TouchMove
                                                      : InputEvent::Type::TouchEnd;
            event.id = slot;
            event.position = NormalizedToPixels(e.tfinger.x, e.tfinger.y);
            pending_.push_back(event);
            // Freed after the slot has been read for the TouchEnd, so the next finger can reuse
            // it.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            return;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // Here `which` is a device index, while the removal event carries an instance id, so
            // the map is keyed by the instance id.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                const SDL_JoystickID id =
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                if (gamepads_.count(id)) {
                    // Opening an open controller again adds a reference in SDL; this close gives
                    // it back and leaves the stored one usable.
                    SDL_GameControllerClose(pad);
                } else {
                    gamepads_[id] = pad;
                    Log::Infof("--- game controller \"{}\"", SDL_GameControllerName(pad));
                }
            }
            return;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto found = gamepads_.find(e.cdevice.which);
            if (found == gamepads_.end()) return;
            SDL_GameControllerClose(static_cast<SDL_GameController*>(found->second));
            gamepads_.erase(found);
            // Buttons held at unplugging would otherwise stay down. Keys the Keyboard holds keep
            // their bit and stay pressed.
            for (int key = 0; key < KeyCodeCount; ++key) {
                Hold(static_cast<KeyCode>(key), Gamepad, false);
            }
            return;
        }
        case SDL_CONTROLLERAXISMOTION:
            // The raw range is -32768 to 32767, so full left divides to slightly below -1 and
            // needs the clamp.
            HandleAxis(e.caxis.axis, std::clamp(e.caxis.value / 32767.0f, -1.0f, 1.0f));
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Hold(GamepadButtonKey(e.cbutton.button), Gamepad, e.type == SDL_CONTROLLERBUTTONDOWN);
            return;
        default:
            return;
    }
}

// Ends everything held by queueing the matching events, which reach the game at the next Poll.
void SdlInputSource::ReleaseAll() {
    for (int key = 0; key < KeyCodeCount; ++key) {
        if (holders_[key] == 0) continue;
        // Clears all holders at once; a real key release arriving later finds zero in Hold and
        // queues nothing.
        holders_[key] = 0;
        InputEvent event;
        event.type = InputEvent::Type::KeyUp;
        event.key = static_cast<KeyCode>(key);
        pending_.push_back(event);
    }
    for (int button = 0; button < 3; ++button) {
        if (!mouseButtons_[button]) continue;
        mouseButtons_[button] = false;
        InputEvent event;
        event.type = InputEvent::Type::PointerUp;
        event.id = button;
        // No SDL event supplies a position here, so the release happens where the mouse was last
        // seen.
        event.position = lastMouse_;
        pending_.push_back(event);
    }
    for (const auto& [finger, slot] : fingers_) {
        InputEvent event;
        event.type = InputEvent::Type::TouchCancel;
        event.id = slot;
        pending_.push_back(event);
    }
    // Later motion or lift of these fingers finds no slot and is dropped until they touch down
    // again.
    fingers_.clear();
}

}  // namespace br
