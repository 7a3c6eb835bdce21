#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/input/KeyCode.h"

namespace br {

class Button;
class Text;

// The controls list of the settings page: each driving action with its key and gamepad
// button. Pressing one of them opens a capture; the next key (or gamepad button) pressed binds
// it, unless another action holds it or the game keeps it, which the message line says.
// Escape (or the gamepad's B) and a click anywhere cancel the capture. RestoreDefaults puts
// every action back. Rows follow ControlBindings::Defaults().
//
// Builder: per row a key button and a pad button (named "CaptureKey_<row>", "CapturePad_<row>")
// whose captions are KeyTexts and PadTexts, with the fixed second key and button beneath them
// in KeyAltTexts and PadAltTexts; CapturePanel is an inactive focus group over the page that
// shows CaptureTitle and CapturePrompt.
class ControlsList final : public Component {
    BR_COMPONENT(ControlsList)

public:
    static inline Ref<ControlsList> Obj;

    std::vector<Ref<Text>> KeyTexts;
    std::vector<Ref<Text>> PadTexts;
    std::vector<Ref<Text>> KeyAltTexts;
    std::vector<Ref<Text>> PadAltTexts;
    std::vector<Ref<Button>> KeyButtons;
    std::vector<Ref<Button>> PadButtons;
    // The line under the list: what the last capture did.
    Ref<Text> Message;
    Ref<GameObject> CapturePanel;
    // The action waiting for its key, and what to press.
    Ref<Text> CaptureTitle;
    Ref<Text> CapturePrompt;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    // Puts the saved keys into the bindings and shows them.
    void Awake() override;
    void OnDisable() override;
    void Update() override;

    // Waits for a new keyboard key, or gamepad button, for the action in that row.
    void CaptureKey(int row);
    void CapturePad(int row);
    void CancelCapture();
    void RestoreDefaults();
    // Shows the bound keys again.
    void Refresh();

    // The row waiting for a key, -1 when none.
    int capturingRow() const { return row_; }

private:
    void BeginCapture(int row, bool pad);
    void EndCapture(const std::string& message);
    // The first code of the captured kind that went down this frame; None for none.
    KeyCode PressedCode() const;

    int row_ = -1;
    bool pad_ = false;
    int openedFrame_ = -1;
    // The focus frame was on the pressed button, so it comes back there.
    bool refocus_ = false;
};

}  // namespace br
