/*
 * Builds the controls half of the settings page and the prompt that covers the page during a
 * capture. Build creates the ControlsList component first, because the buttons need it as the
 * target of their operations, then adds a row for each entry of ControlBindings::Defaults().
 * Texts, buttons and the panel are handed over by storing references in that component. The row
 * number links everything: it is the index into the defaults, into the component's vectors and the
 * argument each binding button passes, so the three must keep the same order.
 */
#include "scenes/ControlsListBuilder.h"

#include <string>

#include "menu/ControlsList.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/MenuUi.h"
#include "scenes/UiFactory.h"
#include "state/ControlBindings.h"

namespace br {
namespace {

using F = UiFactory;

// The settings column starts at the box's top and is as tall as its first rows need; rows
// added after them grow it downwards, into the room the controls list leaves below.
constexpr Vector2 SettingsColumn{500.0f, 380.0f};
// The widths fill the page box exactly: margin 20, settings column 500, list 520 and margin 20
// make its 1060. Widening one part means narrowing another or enlarging PageBox.
constexpr float ListWidth = 520.0f;
constexpr float Margin = 20.0f;
constexpr float FirstRowTop = -130.0f;
// Rows are 54 high, so this pitch leaves a gap of 8 between them.
constexpr float RowPitch = 62.0f;
constexpr Vector2 ActionLabel{130.0f, 54.0f};
constexpr Vector2 KeyButton{170.0f, 54.0f};
constexpr Vector2 PadButton{200.0f, 54.0f};
// The columns follow from the widths above: the label ends at 130, the key button runs from 140 to
// 310 and the gamepad button from 320 to 520, the list's right edge.
constexpr float KeyColumn = 140.0f;
constexpr float PadColumn = 320.0f;
constexpr Color AltColor{0.75f, 0.80f, 0.88f, 1.0f};
constexpr Color MessageColor{1.0f, 0.72f, 0.35f, 1.0f};

// A binding button: the bound key large, the fixed second one small beneath it.
Button* BindingButton(const MenuUi& ui, Transform* list, const std::string& name, float x,
                      float top, Vector2 size, Color color, ControlsList& controls,
                      const std::string& operation, int row, Ref<Text>& caption, Ref<Text>& alt) {
    // The row goes into the object's name, as in "CaptureKey_0", and is also the argument of the
    // operation, which is how one operation serves every row.
    Button* button = ui.TextButton(name + "_" + std::to_string(row), list, F::TopLeft,
                                   Vector2(x, top), size, "", color, &controls, operation, row);
    // Both texts start empty and go back through the reference parameters. The 12 units taken off
    // the width leave 6 free on each side.
    caption = F::Label("Caption", button->transform(), F::Center, Vector2(0.0f),
                       Vector2(size.x - 12.0f, 30.0f), "", 24);
    alt = F::Label("Alt", button->transform(), F::BottomCenter, Vector2(0.0f, 3.0f),
                   Vector2(size.x - 12.0f, 18.0f), "", 15, TextAnchor::MiddleCenter, AltColor);
    return button;
}

void BuildRows(const MenuUi& ui, Transform* list, ControlsList& controls) {
    const auto& actions = ControlBindings::Defaults();
    // The text vectors are sized before the loop because BindingButton writes into their elements
    // by index.
    controls.KeyTexts.resize(actions.size());
    controls.KeyAltTexts.resize(actions.size());
    controls.PadTexts.resize(actions.size());
    controls.PadAltTexts.resize(actions.size());
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const int row = static_cast<int>(i);
        // Offsets run downwards from the list's top: row 2 lies at -130 - 124 = -254.
        const float top = FirstRowTop - RowPitch * static_cast<float>(i);
        F::Label("Action_" + std::to_string(row), list, F::TopLeft, Vector2(0.0f, top), ActionLabel,
                 std::string(actions[i].label), 26, TextAnchor::MiddleLeft);
        // Buttons are appended rather than assigned by index, so the loop must add exactly one of
        // each kind per action for their positions to match the text vectors.
        controls.KeyButtons.emplace_back(
            BindingButton(ui, list, "CaptureKey", KeyColumn, top, KeyButton, F::Blue, controls,
                          "CaptureKey", row, controls.KeyTexts[i], controls.KeyAltTexts[i]));
        controls.PadButtons.emplace_back(BindingButton(
            ui, list, "CapturePad", PadColumn, top, PadButton, MenuUi::Purple, controls,
            "CapturePad", row, controls.PadTexts[i], controls.PadAltTexts[i]));
    }
}

// Covers the settings page while a capture waits (a page of its own, over it): a focus group with
// nothing to focus, so the arrows, Return and the back key reach the capture instead of moving
// about the page.
void BuildCapturePanel(Transform* canvas, ControlsList& controls) {
    GameObject* panel = F::Stretched("CapturePanel", canvas);
    auto* dim = panel->AddComponent<Image>();
    dim->color = F::Dim;
    // The dimmed area takes the pointer's hits, so a click during a capture does not reach the
    // buttons beneath it.
    dim->raycastTarget = true;
    panel->AddComponent<FocusGroup>();
    Image* card = F::Panel("Prompt", panel->transform(), F::Center, Vector2(0.0f),
                           Vector2(640.0f, 250.0f), MenuUi::Card);
    controls.CaptureTitle =
        F::Label("Title", card->transform(), F::TopCenter, Vector2(0.0f, -18.0f),
                 Vector2(600.0f, 64.0f), "", 46, TextAnchor::MiddleCenter, F::Gold);
    controls.CapturePrompt = F::Label("CapturePrompt", card->transform(), F::BottomCenter,
                                      Vector2(0.0f, 22.0f), Vector2(600.0f, 130.0f), "", 32);
    controls.CapturePanel = panel;
}

}  // namespace

Transform* ControlsListBuilder::Build(const MenuUi& ui, Transform* box) {
    GameObject* list = F::Element("ControlsList", box, F::TopRight, Vector2(-Margin, 0.0f),
                                  Vector2(ListWidth, PageBox.y));
    auto* controls = list->AddComponent<ControlsList>();
    Transform* at = list->transform();
    F::Label("ControlsTitle", at, F::TopCenter, Vector2(-30.0f, -24.0f), Vector2(360.0f, 64.0f),
             "CONTROLS", 46, TextAnchor::MiddleCenter, F::Gold);
    F::Label("KeyHeader", at, F::TopLeft, Vector2(KeyColumn, -96.0f), Vector2(KeyButton.x, 30.0f),
             "KEY", 22, TextAnchor::MiddleCenter, AltColor);
    F::Label("PadHeader", at, F::TopLeft, Vector2(PadColumn, -96.0f), Vector2(PadButton.x, 30.0f),
             "GAMEPAD", 22, TextAnchor::MiddleCenter, AltColor);
    BuildRows(ui, at, *controls);
    // The message line starts where the next row would. Six actions would put it at -502, ending
    // at 536 below the top, just clear of DEFAULTS, which begins at 620 - 14 - 52 = 554; a seventh
    // row would run into that button.
    const float listBottom = FirstRowTop - RowPitch * ControlBindings::Count;
    controls->Message =
        F::Label("ControlsMessage", at, F::TopCenter, Vector2(0.0f, listBottom),
                 Vector2(ListWidth, 34.0f), "", 22, TextAnchor::MiddleCenter, MessageColor);
    ui.TextButton("RestoreDefaults", at, F::BottomCenter, Vector2(0.0f, 14.0f),
                  Vector2(240.0f, 52.0f), "DEFAULTS", F::Orange, controls, "RestoreDefaults");
    // Parented to the canvas instead of the list, so that it can cover the whole page and not just
    // this half.
    BuildCapturePanel(ui.canvas(), *controls);

    // Starting 30 below the top and being 60 shorter than the box, the line keeps 30 units free at
    // both ends.
    Image* divider =
        F::Panel("Divider", box, F::TopLeft, Vector2(Margin + SettingsColumn.x + 4.0f, -30.0f),
                 Vector2(2.0f, PageBox.y - 60.0f), Color(1.0f, 1.0f, 1.0f, 0.15f));
    // A decoration that must not catch clicks meant for the controls around it.
    divider->raycastTarget = false;
    return F::Element("SettingsColumn", box, F::TopLeft, Vector2(Margin, 0.0f), SettingsColumn)
        ->transform();
}

}  // namespace br
