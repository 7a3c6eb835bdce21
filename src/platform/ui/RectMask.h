#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace br {

// Clips what lies below its element to the element's rectangle, for drawing and for presses:
// a strip of pictures scrolling behind a frame shows only the part inside the frame.
class RectMask final : public Component {
    BR_COMPONENT(RectMask)

public:
    RectMask() { SetUpdatable(false); }

    // The rectangle (canvas units) that every active, enabled mask on the object or above it
    // leaves open; nullopt when no mask applies.
    static std::optional<Rect> ClipOf(const GameObject& object);
};

}  // namespace br
