#pragma once

#include <string>

#include "platform/core/Math.h"

namespace br {

class Button;
class Component;
class GameObject;
class Transform;

// The look the pop-up pages share (the reward pop-ups and the promotion pages): a page over
// the whole screen that catches every press, with an opaque panel "PopUp" in the middle whose
// buttons play the click sound before they call their page.
class PopUpUi {
public:
    static constexpr Vector2 WideButton{320.0f, 80.0f};
    static constexpr Color Soft{0.80f, 0.82f, 0.88f, 1.0f};
    // The menu's card colour, opaque: nothing of the page beneath shows through a pop-up.
    static constexpr Color Panel{0.12f, 0.17f, 0.28f, 1.0f};

    // The page `name` on `canvas`, a focus group, with its panel "PopUp" at rest.
    static GameObject* Frame(GameObject* canvas, const std::string& name, Vector2 panelSize,
                             const Vector3& rest);
    static Transform* PanelOf(GameObject* page);
    // The panel's title at its top.
    static void Title(Transform* panel, const std::string& text);
    // A centred button of the panel: the click sound, then `operation` on `target`.
    static Button* TextButton(const std::string& name, Transform* parent, Vector2 position,
                              Vector2 size, const std::string& caption, Color color,
                              Component* target, const std::string& operation);
    // The same for an operation that takes one whole number.
    static Button* TextButton(const std::string& name, Transform* parent, Vector2 position,
                              Vector2 size, const std::string& caption, Color color,
                              Component* target, const std::string& operation, int argument);
    // A small red "X" in the panel's top-right corner.
    static Button* CloseCross(const std::string& name, Transform* panel, Component* target,
                              const std::string& operation);

    PopUpUi() = delete;
};

}  // namespace br
