/*
 * Update turns the object every frame, scaled by the frame time so the pace does not depend on the
 * frame rate.
 */
#include "menu/Rotate.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace br {

void Rotate::Reflect(FieldVisitor& v) {
    v.Visit("speed", speed);
    v.Visit("xRotation", xRotation);
    v.Visit("yRotation", yRotation);
    v.Visit("zRotation", zRotation);
}

void Rotate::Update() {
    const Vector3 axes(static_cast<float>(xRotation), static_cast<float>(yRotation),
                       static_cast<float>(zRotation));
    // A yRotation of 30 with speed 2 gives 60 degrees per second, or 1.2 in a 0.02 s frame.
    transform()->Rotate(axes * Time::deltaTime() * static_cast<float>(speed));
}

}  // namespace br
