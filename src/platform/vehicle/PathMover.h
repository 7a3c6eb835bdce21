#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace br {

class GameObject;

// Moves its object along a path of points at a steady speed, facing along the path. The
// points are the children of `pathContainer` in order, or a list that was set. A kinematic
// body on the object follows the moves.
class PathMover final : public Component {
    BR_COMPONENT(PathMover)

public:
    Ref<GameObject> pathContainer;
    // Units per second of game time.
    float speed = 10.0f;
    bool loop = false;
    // Glide from the current position to the first point instead of jumping there.
    bool moveToPath = false;
    bool faceAlongPath = true;

    // Starts moving from the first point.
    void StartMove();
    void Stop();
    // Carries on from where Stop left off.
    void Resume();
    void SetPoints(std::vector<Vector3> points) { points_ = std::move(points); }

    bool isMoving() const { return moving_; }
    bool reachedEnd() const { return reachedEnd_; }
    int currentPoint() const { return current_; }

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    void Update() override;

private:
    std::vector<Vector3> Points() const;

    std::vector<Vector3> points_;
    std::vector<Vector3> path_;
    int current_ = 0;
    bool moving_ = false;
    bool reachedEnd_ = false;
};

}  // namespace br
