#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"

namespace br {

class Button;
class Component;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;

// Small helpers that lay out interface elements in canvas units (1280 x 720 reference).
// Positions are anchored positions relative to the anchor point; sizes are sizeDelta.
class UiFactory {
public:
    // Anchor points as fractions of the parent rectangle.
    static constexpr Vector2 Center{0.5f, 0.5f};
    static constexpr Vector2 TopLeft{0.0f, 1.0f};
    static constexpr Vector2 TopCenter{0.5f, 1.0f};
    static constexpr Vector2 TopRight{1.0f, 1.0f};
    static constexpr Vector2 BottomLeft{0.0f, 0.0f};
    static constexpr Vector2 BottomCenter{0.5f, 0.0f};
    static constexpr Vector2 BottomRight{1.0f, 0.0f};

    // A screen-space canvas object.
    static GameObject* Canvas(const std::string& name, int sortingOrder);
    // An element anchored at `anchor` with the pivot on the same point.
    static GameObject* Element(const std::string& name, Transform* parent, Vector2 anchor,
                               Vector2 position, Vector2 size);
    // An element stretched over its whole parent.
    static GameObject* Stretched(const std::string& name, Transform* parent);
    // A plain-colour image on a new element.
    static Image* Panel(const std::string& name, Transform* parent, Vector2 anchor,
                        Vector2 position, Vector2 size, Color color);
    // A label on a new element; the element is named `name`.
    static Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                       Vector2 size, const std::string& text, int fontSize,
                       TextAnchor alignment = TextAnchor::MiddleCenter,
                       Color color = Color(1.0f, 1.0f, 1.0f, 1.0f));
    // A coloured button with a centred caption, calling `operation` on `target` when clicked.
    static Button* TextButton(const std::string& name, Transform* parent, Vector2 anchor,
                              Vector2 position, Vector2 size, const std::string& caption,
                              Color color, Component* target, const std::string& operation);
    // A full-screen page: a dimmed background that catches presses, and a centred box.
    // Returns the page object; the box is its child "Box".
    static GameObject* Page(const std::string& name, Transform* parent, Vector2 boxSize);

    // Colours of the race interface.
    static constexpr Color Dim{0.0f, 0.0f, 0.0f, 0.65f};
    static constexpr Color BoxColor{0.10f, 0.14f, 0.22f, 0.95f};
    static constexpr Color Green{0.18f, 0.62f, 0.28f, 1.0f};
    static constexpr Color Orange{0.92f, 0.52f, 0.10f, 1.0f};
    static constexpr Color Blue{0.16f, 0.42f, 0.78f, 1.0f};
    static constexpr Color Red{0.78f, 0.18f, 0.16f, 1.0f};
    static constexpr Color Grey{0.35f, 0.38f, 0.44f, 1.0f};
    static constexpr Color Gold{1.0f, 0.84f, 0.2f, 1.0f};

    UiFactory() = delete;
};

}  // namespace br
