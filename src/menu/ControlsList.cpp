/*
 * Runs a controls page: it shows the keys and gamepad buttons bound to each action and captures a
 * new one when a row's button is used. BeginCapture stores the row and the device, Update then
 * polls for a press each frame, and EndCapture closes the panel and redraws the labels. A row
 * number of zero or more in row_ means a capture is running, and -1 means none is. The bindings
 * themselves live in InputBindings and ControlBindings, so the labels are re-read from there after
 * a change.
 */
#include "menu/ControlsList.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/ControlBindings.h"

namespace br {
namespace {

// How far a caption sits above the middle of its button to leave room for the second key.
constexpr float CaptionLift = 7.0f;

// Gives null for a row past the end of the list or an unset reference, so a page may leave out
// some labels.
Text* At(const std::vector<Ref<Text>>& labels, std::size_t row) {
    return row < labels.size() ? labels[row].Get() : nullptr;
}

// The bound key on the button, and the fixed second one ("or W") beneath it when there is one.
void ShowBinding(Text* caption, Text* alt, KeyCode code, KeyCode second) {
    const bool hasSecond = second != KeyCode::None;
    if (caption) {
        caption->text = std::string(ControlBindings::Label(code));
        // Writing zero when there is no second key brings a previously lifted caption back to the
        // middle.
        if (auto* rect = caption->GetComponent<RectTransform>())
            rect->SetAnchoredPosition(Vector2(0.0f, hasSecond ? CaptionLift : 0.0f));
    }
    if (alt) alt->text = hasSecond ? "or " + std::string(ControlBindings::Label(second)) : "";
}

bool PointerWentDown() {
    if (Input::GetMouseButtonDown(0)) return true;
    const auto& touches = Input::touches();
    return std::any_of(touches.begin(), touches.end(),
                       [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

}  // namespace

void ControlsList::Reflect(FieldVisitor& v) {
    v.Visit("KeyTexts", KeyTexts);
    v.Visit("PadTexts", PadTexts);
    v.Visit("KeyAltTexts", KeyAltTexts);
    v.Visit("PadAltTexts", PadAltTexts);
    v.Visit("KeyButtons", KeyButtons);
    v.Visit("PadButtons", PadButtons);
    v.Visit("Message", Message);
    v.Visit("CapturePanel", CapturePanel);
    v.Visit("CaptureTitle", CaptureTitle);
    v.Visit("CapturePrompt", CapturePrompt);
}

const OperationTable& ControlsList::Operations() const {
    // Built on the first call and then shared by every instance. The operations added separately
    // take the row number as an argument.
    static const OperationTable table =
        OperationTable::Of<ControlsList>({
                                             {"CancelCapture", &ControlsList::CancelCapture},
                                             {"RestoreDefaults", &ControlsList::RestoreDefaults},
                                             {"Refresh", &ControlsList::Refresh},
                                         })
            .Add("CaptureKey", &ControlsList::CaptureKey)
            .Add("CapturePad", &ControlsList::CapturePad);
    return table;
}

void ControlsList::Awake() {
    Obj = this;
    // Applied before Refresh, which reads the bindings now in force.
    ControlBindings::Apply();
    if (GameObject* panel = CapturePanel.Get()) panel->SetActive(false);
    Refresh();
}

void ControlsList::OnDisable() {
    // Closing the settings page mid-capture leaves nothing waiting.
    if (row_ >= 0) EndCapture({});
}

// A row is an action's position in Defaults(), and the same index picks its texts and buttons, so
// all the lists must keep that order. An action with no binding keeps the text it had.
void ControlsList::Refresh() {
    const auto& actions = ControlBindings::Defaults();
    for (std::size_t row = 0; row < actions.size(); ++row) {
        const InputBinding* binding = InputBindings::Find(actions[row].name);
        if (!binding) continue;
        ShowBinding(At(KeyTexts, row), At(KeyAltTexts, row), binding->key, binding->keyAlt);
        ShowBinding(At(PadTexts, row), At(PadAltTexts, row), binding->pad, binding->padAlt);
    }
}

void ControlsList::CaptureKey(int row) {
    BeginCapture(row, false);
}

void ControlsList::CapturePad(int row) {
    BeginCapture(row, true);
}

void ControlsList::BeginCapture(int row, bool pad) {
    if (row < 0 || row >= ControlBindings::Count) return;
    const std::vector<Ref<Button>>& buttons = pad ? PadButtons : KeyButtons;
    const Button* pressed =
        static_cast<std::size_t>(row) < buttons.size() ? buttons[row].Get() : nullptr;
    // Remembers whether this button held the highlight, so that EndCapture gives focus back only
    // in that case.
    refocus_ = pressed && FocusNavigator::Highlighted() == pressed;
    row_ = row;
    pad_ = pad;
    openedFrame_ = Time::frameCount();
    const std::string_view label = ControlBindings::Defaults()[static_cast<std::size_t>(row)].label;
    if (Text* title = CaptureTitle.Get()) title->text = std::string(label);
    if (Text* prompt = CapturePrompt.Get())
        prompt->text = pad ? "PRESS A GAMEPAD BUTTON\nB CANCELS" : "PRESS A KEY\nESCAPE CANCELS";
    if (Text* line = Message.Get()) line->text.clear();
    if (GameObject* panel = CapturePanel.Get()) panel->SetActive(true);
}

void ControlsList::CancelCapture() {
    if (row_ >= 0) EndCapture({});
}

void ControlsList::EndCapture(const std::string& message) {
    const int row = row_;
    // Cleared before the panel is hidden, so a nested OnDisable or CancelCapture finds no capture
    // to end.
    row_ = -1;
    if (GameObject* panel = CapturePanel.Get()) panel->SetActive(false);
    if (Text* line = Message.Get()) line->text = message;
    Refresh();
    const std::vector<Ref<Button>>& buttons = pad_ ? PadButtons : KeyButtons;
    if (refocus_ && row >= 0 && static_cast<std::size_t>(row) < buttons.size())
        FocusNavigator::Focus(buttons[row].Get());
    refocus_ = false;
}

void ControlsList::RestoreDefaults() {
    // Ending the capture first matters: it blanks the message line, which is filled again below.
    if (row_ >= 0) EndCapture({});
    ControlBindings::RestoreDefaults();
    Refresh();
    if (Text* line = Message.Get()) line->text = "Default controls are back";
}

// Looks only at the device being captured. If codes 30 and 45 go down in the same frame, 30 is
// returned because the scan runs upwards.
KeyCode ControlsList::PressedCode() const {
    for (int i = 1; i < KeyCodeCount; ++i) {
        const auto code = static_cast<KeyCode>(i);
        if (IsGamepadKey(code) == pad_ && Input::GetKeyDown(code)) return code;
    }
    return KeyCode::None;
}

void ControlsList::Update() {
    // The press that opened the capture (Return, a gamepad's A) is not the new key.
    if (row_ < 0 || Time::frameCount() == openedFrame_) return;
    const KeyCode code = PressedCode();
    const bool cancel = Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::GamepadB);
    // A new click or touch always cancels. Escape or B cancels when it belongs to the other
    // device, which leaves code as None, or when the code found is reserved.
    if (PointerWentDown() ||
        (cancel && (code == KeyCode::None || ControlBindings::Reserved(code)))) {
        EndCapture({});
        return;
    }
    if (code == KeyCode::None) return;
    // Rebind runs before EndCapture is entered, so row_ is still valid and the Refresh inside
    // shows the result.
    EndCapture(ControlBindings::Rebind(row_, code).message);
}

}  // namespace br
