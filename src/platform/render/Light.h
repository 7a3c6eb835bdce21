#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace br {

// The scene's directional light: it shines along its transform's +z. The ambient colour
// lights every lit surface from all sides.
class Light final : public Component {
    BR_COMPONENT(Light)

public:
    Light();

    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    Color ambientColor{0.42f, 0.45f, 0.5f, 1.0f};

    void Reflect(FieldVisitor& visitor) override;

    // The first active and enabled light; null when the scene has none.
    static Light* main();
    // Direction the light travels, in world space.
    Vector3 direction() const;
};

}  // namespace br
