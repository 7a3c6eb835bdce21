/*
 * Edits a line of UTF-8 text from typed characters and tells listeners about changes and the end
 * of an entry. One shared slot holds the focused field, and Update feeds that field's input to
 * ProcessTyped. Typed and assigned text both pass through Sanitized, then through Changed, which
 * updates the label before the listeners run. An entry ends in DeactivateInputField, whether by
 * Return, by another field taking the focus or by the field being disabled.
 */
#include "platform/ui/InputField.h"

#include <cstdint>
#include <utility>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

namespace br {
namespace {

Ref<InputField>& FocusSlot() {
    static Ref<InputField> focused;
    return focused;
}

// Length of the UTF-8 sequence starting at `at`, or 0 when it is not well-formed.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    std::size_t length = 0;
    if (lead < 0x80) {
        length = 1;
    } else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) {
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
    } else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
        length = 4;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed, which also keeps the loop
    // below inside the text.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<std::uint8_t>(text[at + i]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        // Continuation bytes have the form 10xxxxxx and are not counted: "é" is the bytes C3 A9
        // and counts as one character.
        if ((static_cast<std::uint8_t>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

void EraseLastCharacter(std::string& text) {
    while (!text.empty()) {
        const auto last = static_cast<std::uint8_t>(text.back());
        text.pop_back();
        // Bytes come off the end until one that starts a character has gone; for "é" that is A9,
        // then C3.
        if ((last & 0xC0) != 0x80) return;
    }
}

// Keeps whole, printable characters up to the limit (0 = none).
std::string Sanitized(std::string_view text, int limit) {
    std::string kept;
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceLength(text, at);
        if (length == 0) {
            // Skipping a single byte lets the scan pick up again at the next well-formed
            // character.
            ++at;
            continue;
        }
        const auto lead = static_cast<std::uint8_t>(text[at]);
        const bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
        if (!control) {
            // Only kept characters count towards the limit, so control characters use up no room.
            if (limit > 0 && count >= static_cast<std::size_t>(limit)) break;
            kept.append(text.substr(at, length));
            ++count;
        }
        at += length;
    }
    return kept;
}

}  // namespace

// Listeners are not copied, so a copy starts without any.
InputField::InputField(const InputField& other)
    : Selectable(other),
      characterLimit(other.characterLimit),
      textComponent(other.textComponent),
      text_(other.text_) {}

void InputField::SetText(std::string_view text) {
    std::string next = Sanitized(text, characterLimit);
    // Setting the same text again, once sanitized, notifies nobody.
    if (next == text_) return;
    text_ = std::move(next);
    Changed();
}

// Applies a batch of typed characters to a working copy, so listeners hear of one change however
// many keys arrived. Anything after a line break in the batch is dropped.
void InputField::ProcessTyped(std::string_view typed) {
    std::string next = text_;
    bool ended = false;
    for (std::size_t at = 0; at < typed.size() && !ended;) {
        const std::size_t length = SequenceLength(typed, at);
        if (length == 0) {
            ++at;
            continue;
        }
        const char c = typed[at];
        if (c == '\b') {
            EraseLastCharacter(next);
        } else if (c == '\n' || c == '\r') {
            ended = true;
        } else {
            // The limit is checked per character so that a later backspace can make room. With a
            // limit of 3 and "abc", typing d, backspace, e gives "abe".
            const bool room = characterLimit <= 0 ||
                              CharacterCount(next) < static_cast<std::size_t>(characterLimit);
            // Sanitized serves here to drop control characters such as tab; the limit was checked
            // above, so 0 turns its own off.
            if (room) next += Sanitized(typed.substr(at, length), 0);
        }
        at += length;
    }
    if (next != text_) {
        text_ = std::move(next);
        Changed();
    }
    // Ending comes after Changed, so end-edit listeners run when the value listeners have had the
    // final text.
    if (ended) DeactivateInputField();
}

void InputField::Changed() {
    if (Text* label = textComponent.Get()) label->text = text_;
    // Looping over a copy lets a handler add listeners without upsetting the loop; they are first
    // called at the next change.
    const std::vector<ValueHandler> handlers = onValueChanged_;
    for (const auto& handler : handlers) handler(text_);
}

void InputField::AddValueChangedListener(ValueHandler handler) {
    if (handler) onValueChanged_.push_back(std::move(handler));
}

void InputField::AddEndEditListener(ValueHandler handler) {
    if (handler) onEndEdit_.push_back(std::move(handler));
}

bool InputField::isFocused() const {
    return FocusSlot().Get() == this;
}

InputField* InputField::focused() {
    return FocusSlot().Get();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    InputField* previous = focused();
    if (previous == this) return;
    // The previous field ends its entry before this one takes the slot, so its listeners run while
    // no field is focused.
    if (previous) previous->DeactivateInputField();
    FocusSlot() = Ref<InputField>(this);
    // Update ignores input from this frame, so the Return that activated the field does not end
    // the entry at once.
    focusedFrame_ = Time::frameCount();
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // The slot is emptied before the handlers run, so a handler that deactivates the field again
    // returns early and nobody is told twice.
    FocusSlot().Reset();
    const std::vector<ValueHandler> handlers = onEndEdit_;
    for (const auto& handler : handlers) handler(text_);
}

void InputField::Update() {
    if (isFocused() && interactable && focusedFrame_ != Time::frameCount() &&
        !Input::inputString().empty()) {
        ProcessTyped(Input::inputString());
    }
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::Reflect(FieldVisitor& visitor) {
    visitor.Visit("interactable", interactable);
    // Visiting a copy sends any new text through SetText, which sanitizes it and notifies
    // listeners; unchanged text has no effect.
    std::string text = text_;
    visitor.Visit("text", text);
    SetText(text);
    visitor.Visit("characterLimit", characterLimit);
    visitor.Visit("textComponent", textComponent);
}

const OperationTable& InputField::Operations() const {
    static const OperationTable table =
        OperationTable::Of<InputField>(
            {{"ActivateInputField", &InputField::ActivateInputField},
             {"DeactivateInputField", &InputField::DeactivateInputField}})
            .Add("SetText", &InputField::SetText);
    return table;
}

}  // namespace br
