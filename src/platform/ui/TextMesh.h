#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/TextAnchor.h"

namespace br {

// Text standing in the 3D world at its object's transform, such as a label over a vehicle.
// characterSize is the world height of one line at fontSize; fontSize 0 means the default.
class TextMesh final : public Component {
    BR_COMPONENT(TextMesh)

public:
    TextMesh() { SetUpdatable(false); }

    std::string text;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float characterSize = 1.0f;
    int fontSize = 0;
    TextAnchor anchor = TextAnchor::MiddleCenter;

    void Reflect(FieldVisitor& visitor) override;
};

}  // namespace br
