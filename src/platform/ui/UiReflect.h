#pragma once

#include <string_view>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

namespace br {

// Two-component fields travel through reflection as a 3D vector with z = 0.
inline void VisitVector2(FieldVisitor& visitor, std::string_view name, Vector2& value) {
    Vector3 wide(value, 0.0f);
    visitor.Visit(name, wide);
    value = Vector2(wide);
}

}  // namespace br
