#pragma once

#include "platform/core/Math.h"

namespace br {

class GameObject;
class Selectable;

// Finds what a pointer at a screen point would press. Candidates are active elements with a
// RectTransform whose rectangle (within any RectMask above it) holds the point: enabled
// buttons and input fields, and
// enabled images flagged raycastTarget. Going from the top of the draw order down:
// - an element that belongs to a selectable (the selectable itself or anything below it,
//   such as its own image or icon) presses that selectable when it is interactable; a
//   non-interactable one is passed over;
// - any other raycast image blocks the press: nothing beneath it is reached.
class UiRaycaster {
public:
    struct Hit {
        // The topmost candidate reached (the blocking image when blocked).
        GameObject* object = nullptr;
        // What the press goes to; null when nothing is hit or the press is blocked.
        Selectable* target = nullptr;
        bool blocked = false;
    };

    static Hit Raycast(Vector2 screenPosition);
};

}  // namespace br
