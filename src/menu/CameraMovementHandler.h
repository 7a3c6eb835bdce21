#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

namespace br {

// Orbit camera on the rig's pivot: a one-finger drag turns the pivot, a two-finger pinch
// zooms the main camera, and both run on and die away after the fingers lift. All speeds
// are per frame, so they depend on the frame rate.
class CameraMovementHandler final : public Component {
    BR_COMPONENT(CameraMovementHandler)

public:
    enum class CAMERA_MODE { FreeHand = 0, Static = 1 };

    // A drag that began inside the touch area is in progress.
    bool isSingleTouchEnabled = false;
    // This frame has a pinch inside the touch band.
    bool isMultiTouchEnabled = false;
    // Pointer position at the previous drag step.
    Vector3 initialPos{0.0f};
    // Pointer movement since the previous drag step, pixels.
    float xDiff = 0.0f;
    float yDiff = 0.0f;
    // Turn speed: yaw and pitch change per frame, degrees.
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    // Working copy of the pivot's world rotation angles.
    Vector3 eulerAngle{0.0f};
    // Only FreeHand moves anything.
    CAMERA_MODE CameraMode = CAMERA_MODE::FreeHand;
    // Degrees of turn per pixel of drag.
    float response = 0.1f;
    // Pitch limits, degrees.
    float yMinLimit = 10.0f;
    float yMaxLimit = 80.0f;
    // Current zoom as a vertical field of view, degrees; taken from the main camera at start.
    float fieldOfView = 60.0f;
    float zoomMinimum = 25.0f;
    float zoomMaximum = 75.0f;
    // Degrees of field of view per pixel of pinch.
    float zoomResponse = 0.1f;
    // Zoom speed: field-of-view change per frame.
    float diffInMag = 0.0f;
    // Where a drag may begin, screen pixels; worked out at start.
    Rect TouchLimit;
    // Right and top edges of TouchLimit.
    float RightLimit = 0.0f;
    float UpLimit = 0.0f;
    // The pivot's local target for CheckForLerpingPosition.
    Vector3 targetPos{0.0f};
    float f_PosLerpSpeed = 2.0f;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Start() override;
    void Update() override;

    // Glides the pivot's local position one step towards targetPos.
    void CheckForLerpingPosition();

private:
    void UpdateTouchState();
    void UpdateZoomSpeed();
    void ApplyZoom();
    void UpdateTurnSpeed();
    void ApplyRotation();
    bool InsideArea(Vector2 point) const;
    bool InsideBand(float x) const;
};

}  // namespace br
