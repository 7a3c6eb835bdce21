#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace br {

// Position, rotation and scale of a game object, relative to its parent. Every game object
// has exactly one; children are kept in order. World values are computed on demand and kept
// until this transform or one above it changes.
class Transform final : public Component {
    BR_COMPONENT(Transform)

public:
    Transform();
    Transform(const Transform& other);

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);
    // Both world values at once, as SetPosition then SetRotation would set them.
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);
    // Degrees, each in [0, 360).
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Matrix4 localToWorldMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;

    void Translate(const Vector3& offset, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3(0.0f, 1.0f, 0.0f));

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world pose is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // A child by name, or a path of names separated by '/', inactive children included.
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;

    // Grows whenever the world pose may have changed: a local value or the parent of this
    // transform or of one above it. Equal readings mean an unchanged world pose.
    std::uint64_t worldStamp() const {
        std::uint64_t stamp = stamp_;
        for (const Transform* t = parent_; t; t = t->parent_) stamp = std::max(stamp, t->stamp_);
        return stamp;
    }

private:
    friend class GameObject;
    friend class Engine;

    // Records a change of the local values or of the parent.
    void Touch();
    const Matrix4& WorldMatrix() const;
    const Matrix4& InverseWorldMatrix() const;
    const Quaternion& WorldRotation() const;
    const Vector3& WorldScale() const;

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t stamp_ = 0;

    // World values with the stamp they were computed at; one is current while worldStamp()
    // has not passed its stamp. Each is computed exactly as it would be without the cache.
    struct Cached {
        Matrix4 matrix{1.0f};
        Matrix4 inverse{1.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
        std::uint64_t matrixAt = 0, inverseAt = 0, rotationAt = 0, scaleAt = 0;
    };
    mutable Cached cached_;
};

}  // namespace br
