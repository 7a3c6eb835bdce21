/*
 * Moves an object through a list of points, spending a distance budget each frame. StartMove
 * copies the points into path_, so changes to their source count only from the next StartMove.
 * Update heads for path_[current_] while moving_ is set; Stop and Resume just flip that flag and
 * leave the progress alone.
 */
#include "platform/vehicle/PathMover.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace br {

std::vector<Vector3> PathMover::Points() const {
    // A list given through SetPoints wins; the container's children are read only when that list
    // is empty.
    if (!points_.empty()) return points_;
    std::vector<Vector3> points;
    if (const GameObject* container = pathContainer.Get()) {
        for (const Transform* child : container->transform()->children()) {
            points.push_back(child->position());
        }
    }
    return points;
}

void PathMover::StartMove() {
    path_ = Points();
    reachedEnd_ = false;
    moving_ = !path_.empty();
    current_ = 0;
    if (!moving_) return;
    if (!moveToPath) {
        transform()->SetPosition(path_.front());
        // The object already stands on point 0, so point 1 is the target. A one-point path keeps
        // target 0 and ends at the next Update that has movement to spend.
        current_ = path_.size() > 1 ? 1 : 0;
        if (faceAlongPath && path_.size() > 1) transform()->LookAt(path_[1]);
    }
}

void PathMover::Stop() {
    moving_ = false;
}

void PathMover::Resume() {
    // A finished path stays finished until StartMove clears reachedEnd_.
    if (!path_.empty() && !reachedEnd_) moving_ = true;
}

void PathMover::Update() {
    if (!moving_) return;
    float budget = speed * Time::deltaTime();
    Transform* t = transform();
    // Movement left over at a point goes into the next leg: with a budget of 5 and a point 2 away,
    // 3 remain.
    while (budget > 0.0f && moving_) {
        const Vector3 position = t->position();
        const Vector3 target = path_[current_];
        const float distance = glm::length(target - position);
        if (faceAlongPath && distance > 1e-3f) t->LookAt(target);
        if (distance > budget) {
            t->SetPosition(position + (target - position) * (budget / distance));
            return;
        }
        t->SetPosition(target);
        budget -= distance;
        if (++current_ >= static_cast<int>(path_.size())) {
            if (loop && path_.size() > 1) {
                current_ = 0;
            } else {
                current_ = static_cast<int>(path_.size()) - 1;
                moving_ = false;
                reachedEnd_ = true;
            }
        }
    }
}

void PathMover::Reflect(FieldVisitor& visitor) {
    visitor.Visit("pathContainer", pathContainer);
    visitor.Visit("speed", speed);
    visitor.Visit("loop", loop);
    visitor.Visit("moveToPath", moveToPath);
    visitor.Visit("faceAlongPath", faceAlongPath);
}

const OperationTable& PathMover::Operations() const {
    static const OperationTable table =
        OperationTable::Of<PathMover>({{"StartMove", &PathMover::StartMove},
                                       {"Stop", &PathMover::Stop},
                                       {"Resume", &PathMover::Resume}});
    return table;
}

}  // namespace br
