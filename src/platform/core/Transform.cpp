/*
 * Stores a local position, rotation and scale and derives world values from them through the
 * parent chain. A change to a local value calls Touch, which takes the next number from one shared
 * counter; a cached world value is recomputed on reading when it is older than the newest stamp up
 * to the root. Moving a parent therefore does no work on its children until they are read. World
 * setters convert through the parent and store local values, while root order and reparenting go
 * through Engine.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"

namespace br {
namespace {

// Stamps changes of every transform in one order, so the newest stamp on the way to the root
// says when a world value last changed.
std::uint64_t changeCounter = 0;

}  // namespace

Transform::Transform() {
    SetUpdatable(false);
    Touch();
}

// Hierarchy links are rebuilt by the copier, never copied; nor are the cached world values.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {
    SetUpdatable(false);
    Touch();
}

// Must follow every write to a local value; without it this transform and its descendants keep
// returning old cached world values.
void Transform::Touch() {
    stamp_ = ++changeCounter;
}

const Matrix4& Transform::WorldMatrix() const {
    // With stamp 3 here, 5 on the parent and a matrix cached at 4, the newest stamp is 5, so the
    // matrix is rebuilt.
    if (cached_.matrixAt < worldStamp()) {
        // Applies right to left: scale, then rotation, then translation, and the parent's matrix
        // last.
        const Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) *
                              glm::mat4_cast(localRotation_) *
                              glm::scale(Matrix4(1.0f), localScale_);
        cached_.matrix = parent_ ? parent_->WorldMatrix() * local : local;
        // The counter is at least as new as any stamp on the path, so the cache holds until a
        // later Touch here or above.
        cached_.matrixAt = changeCounter;
    }
    return cached_.matrix;
}

const Matrix4& Transform::InverseWorldMatrix() const {
    if (cached_.inverseAt < worldStamp()) {
        cached_.inverse = glm::inverse(WorldMatrix());
        cached_.inverseAt = changeCounter;
    }
    return cached_.inverse;
}

const Quaternion& Transform::WorldRotation() const {
    if (!parent_) return localRotation_;
    if (cached_.rotationAt < worldStamp()) {
        // Normalizing keeps rounding errors from building up down a deep hierarchy.
        cached_.rotation = glm::normalize(parent_->WorldRotation() * localRotation_);
        cached_.rotationAt = changeCounter;
    }
    return cached_.rotation;
}

const Vector3& Transform::WorldScale() const {
    if (!parent_) return localScale_;
    if (cached_.scaleAt < worldStamp()) {
        // A plain product per axis that ignores rotation between levels, so under a rotated,
        // unevenly scaled parent it is an approximation.
        cached_.scale = parent_->WorldScale() * localScale_;
        cached_.scaleAt = changeCounter;
    }
    return cached_.scale;
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    Touch();
}
void Transform::SetLocalRotation(const Quaternion& rotation) {
    localRotation_ = glm::normalize(rotation);
    Touch();
}
void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    Touch();
}
Vector3 Transform::localEulerAngles() const {
    return math::ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    localRotation_ = math::FromEuler(degrees);
    Touch();
}

// Returns a copy, whereas the reference from WorldMatrix shows later recomputations.
Matrix4 Transform::localToWorldMatrix() const {
    return WorldMatrix();
}

Vector3 Transform::position() const {
    // The parent's matrix is enough, since a transform's own rotation and scale do not move its
    // origin.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    Touch();
}

Quaternion Transform::rotation() const {
    return WorldRotation();
}

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left: under a
    // parent turned 90 degrees about y, a world turn of 120 about y is stored as 30.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * rotation)
                             : glm::normalize(rotation);
    Touch();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    // Neither local value depends on the other, so one change stamp covers both.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * rotation)
                             : glm::normalize(rotation);
    Touch();
}

Vector3 Transform::eulerAngles() const {
    return math::ToEuler(rotation());
}
void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(math::FromEuler(degrees));
}

Vector3 Transform::lossyScale() const {
    return WorldScale();
}

Vector3 Transform::forward() const {
    return WorldRotation() * Vector3(0.0f, 0.0f, 1.0f);
}
Vector3 Transform::right() const {
    return WorldRotation() * Vector3(1.0f, 0.0f, 0.0f);
}
Vector3 Transform::up() const {
    return WorldRotation() * Vector3(0.0f, 1.0f, 0.0f);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(WorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(InverseWorldMatrix() * Vector4(world, 1.0f));
}

// Neither position nor scale applies, so the vector keeps its length.
Vector3 Transform::TransformDirection(const Vector3& local) const {
    return WorldRotation() * local;
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return glm::inverse(WorldRotation()) * world;
}

void Transform::Translate(const Vector3& offset, bool worldSpace) {
    if (worldSpace) {
        SetPosition(position() + offset);
    } else {
        // The offset runs along the transform's own axes but in world units, as scale is left out.
        SetPosition(position() + TransformDirection(offset));
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    const Quaternion delta = math::FromEuler(eulerDegrees);
    // The side of the product chooses the axes: delta on the left turns about the world's, on the
    // right about the transform's own.
    if (worldSpace) {
        SetRotation(delta * rotation());
    } else {
        localRotation_ = glm::normalize(localRotation_ * delta);
        Touch();
    }
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 direction = worldTarget - position();
    // A target at the transform's own position gives no direction to normalize, so the rotation is
    // kept.
    if (glm::length(direction) < 1e-6f) return;
    // quatLookAtLH gives a rotation whose +z points along the direction.
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A parent that is this transform or one of its descendants would close a cycle, and walks up
    // the parent chain would not end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // Taken before the reparent, because all three are worked out through the current parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Engine::Get().Reparent(*gameObject(), parent ? parent->gameObject() : nullptr);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1.0f);
        localScale_ = worldScale / glm::max(parentScale, Vector3(1e-6f));
        Touch();
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* siblings = parent_ ? &parent_->children_ : nullptr;
    // A root has no parent list to search, so the engine supplies its place.
    if (!siblings) return Engine::Get().RootIndex(*gameObject());
    const auto it = std::find(siblings->begin(), siblings->end(), this);
    return static_cast<int>(it - siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        Engine::Get().SetRootIndex(*gameObject(), index);
        return;
    }
    std::vector<Transform*>& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, so the index is the final place: in A B C D, moving A to 2 leaves
    // B C D and then gives B C A D. Too large an index puts it last, a negative one first.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            // The first child with the name is taken; a later sibling of the same name is not
            // tried, even if the rest of the path fails.
            if (child->gameObject()->name() == name) {
                next = child;
                break;
            }
        }
        current = next;
        // For "arm/hand", the first pass matches arm and leaves "hand"; the second finds no slash,
        // matches hand and empties the path, which ends the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path leaves current at this and yields null, not the transform itself.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

Transform* Transform::root() {
    Transform* top = this;
    while (top->parent_) top = top->parent_;
    return top;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at this, so a transform counts as a child of itself; a null ancestor gives
    // false.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

}  // namespace br
