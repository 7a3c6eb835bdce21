#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Selectable.h"

namespace br {

class Text;

// A one-line text entry. A press on it gives it the keyboard focus (one field at a time);
// while focused it takes the text typed each frame: "\b" erases the last character, "\n"
// or "\r" ends the entry, other control characters and broken UTF-8 are dropped.
// characterLimit counts characters (not bytes); 0 means no limit. The typed text is mirrored
// into textComponent, the label that shows it. Text typed in the frame the field gains the
// focus belongs to whatever gave it the focus (the Return that pressed it), not to the field.
class InputField final : public Selectable {
    BR_COMPONENT(InputField)

public:
    using ValueHandler = std::function<void(const std::string&)>;

    InputField() = default;
    // Copies carry the fields, not the run-time handlers nor the focus.
    InputField(const InputField& other);

    int characterLimit = 0;
    Ref<Text> textComponent;

    const std::string& text() const { return text_; }
    // Replaces the text, cut to the character limit; onValueChanged fires when it changed.
    void SetText(std::string_view text);
    // Applies typed text as if it came from the keyboard, focused or not.
    void ProcessTyped(std::string_view typed);

    void AddValueChangedListener(ValueHandler handler);
    void AddEndEditListener(ValueHandler handler);

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    static InputField* focused();

    void OnPointerClick() override { ActivateInputField(); }
    void Update() override;
    void OnDisable() override;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

private:
    void Changed();

    std::string text_;
    int focusedFrame_ = -1;
    std::vector<ValueHandler> onValueChanged_;
    std::vector<ValueHandler> onEndEdit_;
};

}  // namespace br
