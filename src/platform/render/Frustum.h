#pragma once

#include <array>

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace br {

// The six planes of a camera's view volume, taken from its view-projection matrix.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    // False only when the box lies wholly outside one plane.
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> planes_{};
};

}  // namespace br
