#pragma once

#include "platform/core/Math.h"

namespace br {

// An axis-aligned box given by its centre and half sizes.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
    }
    // The box that holds this one after the transform (rotation, scale and translation).
    Bounds Transformed(const Matrix4& matrix) const {
        const Vector3 c = Vector3(matrix * Vector4(center, 1.0f));
        Vector3 e(0.0f);
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                e[row] += glm::abs(matrix[col][row]) * extents[col];
            }
        }
        return Bounds{c, e};
    }
};

}  // namespace br
