/*
 * Queues hand-made events and hands the whole batch over at the next Poll. Each call builds its
 * events and appends them through Push, so call order is event order. The pointer and finger
 * positions are remembered across polls, because presses, releases and touch ends take no position
 * of their own.
 */
#include "platform/input/ScriptedInput.h"

#include <iterator>
#include <utility>

namespace br {

using Type = InputEvent::Type;

namespace {

InputEvent Event(Type type, int id = 0, Vector2 position = Vector2(0.0f)) {
    InputEvent event;
    event.type = type;
    event.id = id;
    event.position = position;
    return event;
}

InputEvent KeyEvent(Type type, KeyCode key) {
    InputEvent event = Event(type);
    event.key = key;
    return event;
}

}  // namespace

void ScriptedInput::Poll(std::vector<InputEvent>& events) {
    // Moves the events, text included, behind whatever the caller's vector already holds; the
    // moved-from entries are then dropped so that no event is delivered twice.
    events.insert(events.end(), std::make_move_iterator(pending_.begin()),
                  std::make_move_iterator(pending_.end()));
    pending_.clear();
}

void ScriptedInput::Push(InputEvent event) {
    pending_.push_back(std::move(event));
}

void ScriptedInput::PressKey(KeyCode key) {
    Push(KeyEvent(Type::KeyDown, key));
}

void ScriptedInput::ReleaseKey(KeyCode key) {
    Push(KeyEvent(Type::KeyUp, key));
}

void ScriptedInput::MovePointer(Vector2 position) {
    pointer_ = position;
    Push(Event(Type::PointerMove, 0, position));
}

void ScriptedInput::PressPointer(int button) {
    Push(Event(Type::PointerDown, button, pointer_));
}

void ScriptedInput::ReleasePointer(int button) {
    Push(Event(Type::PointerUp, button, pointer_));
}

void ScriptedInput::Click(Vector2 position) {
    MovePointer(position);
    PressPointer(0);
    ReleasePointer(0);
}

void ScriptedInput::Scroll(Vector2 amount) {
    Push(Event(Type::Scroll, 0, amount));
}

Vector2 ScriptedInput::FingerPosition(int fingerId) const {
    for (const auto& [id, position] : fingers_) {
        if (id == fingerId) return position;
    }
    // A finger that was never begun or moved ends at the origin.
    return Vector2(0.0f);
}

void ScriptedInput::BeginTouch(int fingerId, Vector2 position) {
    MoveTouch(fingerId, position);
    // MoveTouch has just stored the position and queued a TouchMove as the last entry, so only the
    // type needs changing. This relies on Push appending to pending_.
    pending_.back().type = Type::TouchBegin;
}

void ScriptedInput::MoveTouch(int fingerId, Vector2 position) {
    bool known = false;
    for (auto& [id, last] : fingers_) {
        if (id == fingerId) {
            last = position;
            known = true;
        }
    }
    // Entries stay after a touch ends, so a finger id used again updates its old entry instead of
    // adding a second one.
    if (!known) fingers_.emplace_back(fingerId, position);
    Push(Event(Type::TouchMove, fingerId, position));
}

void ScriptedInput::EndTouch(int fingerId) {
    Push(Event(Type::TouchEnd, fingerId, FingerPosition(fingerId)));
}

void ScriptedInput::CancelTouch(int fingerId) {
    Push(Event(Type::TouchCancel, fingerId, FingerPosition(fingerId)));
}

void ScriptedInput::Tap(int fingerId, Vector2 position) {
    BeginTouch(fingerId, position);
    EndTouch(fingerId);
}

void ScriptedInput::Type(std::string_view text) {
    InputEvent event = Event(Type::Text);
    event.text = std::string(text);
    Push(std::move(event));
}

void ScriptedInput::SetAcceleration(Vector3 acceleration) {
    InputEvent event = Event(Type::Acceleration);
    event.acceleration = acceleration;
    Push(std::move(event));
}

}  // namespace br
