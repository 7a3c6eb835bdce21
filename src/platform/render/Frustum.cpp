/*
 * Takes six planes from a clip matrix and tests boxes against them, so that what is surely out of
 * view can be skipped.
 */
#include "platform/render/Frustum.h"

namespace br {

// Planes from the rows of the clip matrix (Gribb and Hartmann); inside means dot >= 0.
Frustum::Frustum(const Matrix4& m) {
    // Matrices are indexed column first, so a row is gathered across the four columns.
    const Vector4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vector4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vector4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vector4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // -w <= x becomes row3 + row0, and x <= w becomes row3 - row0.
    planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (Vector4& p : planes_) {
        const float length = glm::length(Vector3(p));
        if (length > 1e-8f) p /= length;
    }
}

bool Frustum::Intersects(const Bounds& bounds) const {
    for (const Vector4& p : planes_) {
        const Vector3 n(p);
        // The box's half width along n: a centre 2 outside with reach 3 still touches.
        const float reach = glm::dot(glm::abs(n), bounds.extents);
        if (glm::dot(n, bounds.center) + p.w + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace br
