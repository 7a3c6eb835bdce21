/*
 * Replays a recording against the recorder's own run clock, so the ghost's time zero is the
 * player's; Play takes the recording and turns the object on, and LateUpdate poses it each frame
 * until the level is over.
 */
#include "race/GhostCar.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "race/BestRunRecorder.h"
#include "race/UIManager.h"

namespace br {

void GhostCar::Play(GhostRecording recording) {
    recording_ = std::move(recording);
    frontWheels_.clear();
    wheelRest_.clear();
    for (const char* name : {"Wheel_FL", "Wheel_FR"}) {
        if (Transform* wheel = transform()->Find(name)) {
            // Both lists grow together, so index i is the same wheel in each; a missing wheel is
            // skipped.
            frontWheels_.push_back(wheel);
            wheelRest_.push_back(wheel->localRotation());
        }
    }
    gameObject()->SetActive(true);
    Pose(0.0);
}

void GhostCar::LateUpdate() {
    const UIManager* pages = UIManager::Obj.Get();
    const BestRunRecorder* run = BestRunRecorder::Obj.Get();
    if (!run || (pages && pages->LevelOver())) {
        gameObject()->SetActive(false);
        return;
    }
    Pose(run->RunTime());
}

void GhostCar::Pose(double seconds) {
    const GhostPose pose = recording_.PoseAt(seconds);
    transform()->SetPositionAndRotation(pose.position, pose.rotation);
    const Quaternion steer = glm::angleAxis(glm::radians(pose.steer), Vector3(0.0f, 1.0f, 0.0f));
    // The steer is applied to the stored rest rotation, not the current one, so it does not add up
    // from frame to frame.
    for (std::size_t i = 0; i < frontWheels_.size(); ++i)
        frontWheels_[i]->SetLocalRotation(steer * wheelRest_[i]);
}

}  // namespace br
