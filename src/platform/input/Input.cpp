/*
 * Turns each frame's raw events into the polled state that the game reads. Everything lives in one
 * InputState: Latch first clears what lasts a single frame, then applies the events in order, then
 * derives pointer movement and eases the keyboard axes, and the getters read the result. Held
 * flags, pointer position and acceleration carry over between frames. Fingers and mouse feed
 * separate touch trackers; the first finger also drives the pointer and button 0, while touches()
 * falls back to the mouse's tracker when no finger is listed.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "platform/core/Log.h"
#include "platform/input/TouchTracker.h"

namespace br {
namespace {

constexpr int MouseButtonCount = 3;
// Keyboard axes move this many units a second towards the keys' target, and back to rest.
constexpr float AxisSensitivity = 3.0f;
constexpr float AxisGravity = 3.0f;
// Pointer pixels to "Mouse X"/"Mouse Y" units.
constexpr float MouseAxisScale = 0.1f;

struct InputState {
    std::array<bool, KeyCodeCount> held{};
    std::array<bool, KeyCodeCount> down{};
    std::array<bool, KeyCodeCount> up{};
    std::array<bool, MouseButtonCount> mouseHeld{};
    std::array<bool, MouseButtonCount> mouseDown{};
    std::array<bool, MouseButtonCount> mouseUp{};
    Vector2 mouse{0.0f};
    Vector2 mouseDelta{0.0f};
    Vector2 scroll{0.0f};
    std::string typed;
    Vector3 acceleration{0.0f};
    TouchTracker fingers;
    TouchTracker mouseTouch;
    int primaryFinger = -1;
    float horizontal = 0.0f;
    float vertical = 0.0f;
};

// Never destroyed: an Engine::Reset at exit still clears it after other statics have gone.
InputState& State() {
    static InputState& state = *new InputState;
    return state;
}

// Rejects None as well as codes outside the enum, so slot 0 of the key arrays is never set and the
// index stays in bounds.
bool ValidKey(KeyCode key) {
    const int index = static_cast<int>(key);
    return index > 0 && index < KeyCodeCount;
}

std::size_t Index(KeyCode key) {
    return static_cast<std::size_t>(key);
}

bool ValidButton(int button) {
    return button >= 0 && button < MouseButtonCount;
}

// Gives -1, 0 or 1: opposite keys cancel out, and two keys on the same side count once, so A with
// LeftArrow is still -1. It indexes without ValidKey, which holds because the callers pass fixed
// key codes.
float KeyPair(KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) {
    const InputState& s = State();
    float value = 0.0f;
    if (s.held[Index(negative)] || s.held[Index(negativeAlt)]) value -= 1.0f;
    if (s.held[Index(positive)] || s.held[Index(positiveAlt)]) value += 1.0f;
    return value;
}

float RawHorizontal() {
    return KeyPair(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
}

float RawVertical() {
    return KeyPair(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
}

// Eases an axis towards its keys' target; reversing snaps through zero at once.
float EaseAxis(float value, float target, float dt) {
    if (target != 0.0f) {
        // With value 0.6, target -1 and dt 0.1, the value drops to 0 first and then moves to -0.3,
        // so no time is spent unwinding the old direction.
        if (value * target < 0.0f) value = 0.0f;
        return math::MoveTowards(value, target, AxisSensitivity * dt);
    }
    return math::MoveTowards(value, 0.0f, AxisGravity * dt);
}

void LogUnknownAxis(std::string_view axis) {
    // Kept for the life of the process and untouched by ResetState, so an unknown name read every
    // frame logs one error only.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(axis)).second) {
        Log::Errorf("Input: no axis named \"{}\"", axis);
    }
}

// Records an edge only when the held flag changes, so a repeated KeyDown for a held key raises no
// new down edge. A press and release within one batch set both down and up and leave held false,
// so a quick tap is still seen that frame.
void ApplyKey(KeyCode key, bool pressed) {
    if (!ValidKey(key)) return;
    InputState& s = State();
    const std::size_t i = Index(key);
    if (pressed && !s.held[i]) {
        s.held[i] = true;
        s.down[i] = true;
    } else if (!pressed && s.held[i]) {
        s.held[i] = false;
        s.up[i] = true;
    }
}

void ApplyMouseButton(int button, bool pressed) {
    if (!ValidButton(button)) return;
    InputState& s = State();
    const std::size_t i = static_cast<std::size_t>(button);
    if (pressed && !s.mouseHeld[i]) {
        s.mouseHeld[i] = true;
        s.mouseDown[i] = true;
    } else if (!pressed && s.mouseHeld[i]) {
        s.mouseHeld[i] = false;
        s.mouseUp[i] = true;
    }
}

void ApplyFinger(const InputEvent& event) {
    InputState& s = State();
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::TouchBegin:
            s.fingers.Begin(event.id, event.position);
            // Only a finger that lands while none is primary takes over. If finger 4 lands, then
            // 7, and 4 lifts, button 0 is released and 7 does not inherit the pointer; the next
            // finger to land does.
            if (s.primaryFinger < 0) {
                s.primaryFinger = event.id;
                s.mouse = event.position;
                ApplyMouseButton(0, true);
            }
            break;
        case Type::TouchMove:
            s.fingers.Move(event.id, event.position);
            if (event.id == s.primaryFinger) s.mouse = event.position;
            break;
        // Latch routes only the four touch types here, so this is TouchEnd or TouchCancel. Both
        // release button 0 when the primary finger goes; only the tracker is told which of the two
        // it was.
        default:
            s.fingers.End(event.id, event.position, event.type == Type::TouchCancel);
            if (event.id == s.primaryFinger) {
                s.primaryFinger = -1;
                s.mouse = event.position;
                ApplyMouseButton(0, false);
            }
            break;
    }
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && State().held[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && State().down[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && State().up[Index(key)];
}

bool Input::anyKey() {
    const auto& s = State();
    return std::find(s.held.begin(), s.held.end(), true) != s.held.end() ||
           std::find(s.mouseHeld.begin(), s.mouseHeld.end(), true) != s.mouseHeld.end();
}

bool Input::anyKeyDown() {
    const auto& s = State();
    return std::find(s.down.begin(), s.down.end(), true) != s.down.end() ||
           std::find(s.mouseDown.begin(), s.mouseDown.end(), true) != s.mouseDown.end();
}

Vector3 Input::mousePosition() {
    return Vector3(State().mouse, 0.0f);
}
Vector2 Input::mouseScrollDelta() {
    return State().scroll;
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().mouseHeld[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().mouseDown[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && State().mouseUp[static_cast<std::size_t>(button)];
}

// Gives the contents of one tracker or the other, never a mix: a single listed finger hides the
// mouse touch.
const std::vector<Touch>& Input::touches() {
    const InputState& s = State();
    return s.fingers.touches().empty() ? s.mouseTouch.touches() : s.fingers.touches();
}

int Input::touchCount() {
    return static_cast<int>(touches().size());
}

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& all = touches();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Log::Errorf("Input.GetTouch({}) with {} touches", index, all.size());
        return Touch{};
    }
    return all[static_cast<std::size_t>(index)];
}

const std::string& Input::inputString() {
    return State().typed;
}
Vector3 Input::acceleration() {
    return State().acceleration;
}

float Input::GetAxisRaw(std::string_view axis) {
    const InputState& s = State();
    if (axis == "Horizontal") return RawHorizontal();
    if (axis == "Vertical") return RawVertical();
    // Pixels moved this frame times 0.1, so 20 pixels to the right read as 2.0; unlike the
    // keyboard axes, the result is not limited to [-1, 1].
    if (axis == "Mouse X") return s.mouseDelta.x * MouseAxisScale;
    if (axis == "Mouse Y") return s.mouseDelta.y * MouseAxisScale;
    if (axis == "Mouse ScrollWheel") return s.scroll.y * MouseAxisScale;
    LogUnknownAxis(axis);
    return 0.0f;
}

float Input::GetAxis(std::string_view axis) {
    if (axis == "Horizontal") return State().horizontal;
    if (axis == "Vertical") return State().vertical;
    // Only the keyboard axes have an eased value; the pointer axes and unknown names get the raw
    // answer, error log included.
    return GetAxisRaw(axis);
}

void Input::ResetState() {
    State() = InputState{};
}

void Input::Latch(const std::vector<InputEvent>& events, float realDelta) {
    InputState& s = State();
    // Edges are cleared before the events are applied, or last frame's press would be reported
    // again. The held flags stay, since they change only on a press or release event.
    s.down.fill(false);
    s.up.fill(false);
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.scroll = Vector2(0.0f);
    s.typed.clear();
    s.fingers.BeginFrame();
    s.mouseTouch.BeginFrame();
    // Taken before the events, so mouseDelta is the net movement of the frame: x going from 100 to
    // 130 and back to 120 gives 20.
    const Vector2 mouseBefore = s.mouse;

    using Type = InputEvent::Type;
    for (const InputEvent& event : events) {
        switch (event.type) {
            case Type::KeyDown:
            case Type::KeyUp:
                ApplyKey(event.key, event.type == Type::KeyDown);
                break;
            case Type::PointerMove:
                s.mouse = event.position;
                s.mouseTouch.Move(0, event.position);
                break;
            case Type::PointerDown:
                s.mouse = event.position;
                if (event.id == 0) s.mouseTouch.Begin(0, event.position);
                ApplyMouseButton(event.id, true);
                break;
            case Type::PointerUp:
                s.mouse = event.position;
                if (event.id == 0) s.mouseTouch.End(0, event.position, false);
                ApplyMouseButton(event.id, false);
                break;
            case Type::Scroll:
                s.scroll += event.position;
                break;
            case Type::TouchBegin:
            case Type::TouchMove:
            case Type::TouchEnd:
            case Type::TouchCancel:
                ApplyFinger(event);
                break;
            case Type::Text:
                s.typed += event.text;
                break;
            case Type::Acceleration:
                s.acceleration = event.acceleration;
                break;
        }
    }

    s.mouseDelta = s.mouse - mouseBefore;
    // Keeps the easing step from going negative. The easing runs after the events, so a key
    // pressed in this batch already moves its axis this frame.
    const float dt = std::max(0.0f, realDelta);
    s.horizontal = EaseAxis(s.horizontal, RawHorizontal(), dt);
    s.vertical = EaseAxis(s.vertical, RawVertical(), dt);
}

}  // namespace br
