/*
 * Turns touches into a turning and zooming camera. Each Update first settles which gesture is
 * active, then derives the zoom and turn speeds from it and applies them, with the flags and
 * speeds kept in fields between steps and frames. The touch state has to come first, because the
 * later steps read the touches it has counted. Moving the pivot is separate:
 * CheckForLerpingPosition is not part of Update and is offered by name through Operations.
 */
#include "menu/CameraMovementHandler.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"

namespace br {

void CameraMovementHandler::Reflect(FieldVisitor& v) {
    v.Visit("isSingleTouchEnabled", isSingleTouchEnabled);
    v.Visit("isMultiTouchEnabled", isMultiTouchEnabled);
    v.Visit("initialPos", initialPos);
    v.Visit("xDiff", xDiff);
    v.Visit("yDiff", yDiff);
    v.Visit("xOffset", xOffset);
    v.Visit("yOffset", yOffset);
    v.Visit("eulerAngle", eulerAngle);
    v.Visit("CameraMode", CameraMode);
    v.Visit("response", response);
    v.Visit("yMinLimit", yMinLimit);
    v.Visit("yMaxLimit", yMaxLimit);
    v.Visit("fieldOfView", fieldOfView);
    v.Visit("zoomMinimum", zoomMinimum);
    v.Visit("zoomMaximum", zoomMaximum);
    v.Visit("zoomResponse", zoomResponse);
    v.Visit("diffInMag", diffInMag);
    // The rectangle travels as its four numbers.
    v.Visit("TouchLimit.x", TouchLimit.min.x);
    v.Visit("TouchLimit.y", TouchLimit.min.y);
    v.Visit("TouchLimit.width", TouchLimit.size.x);
    v.Visit("TouchLimit.height", TouchLimit.size.y);
    v.Visit("RightLimit", RightLimit);
    v.Visit("UpLimit", UpLimit);
    v.Visit("targetPos", targetPos);
    v.Visit("f_PosLerpSpeed", f_PosLerpSpeed);
}

const OperationTable& CameraMovementHandler::Operations() const {
    static const OperationTable table = OperationTable::Of<CameraMovementHandler>({
        {"CheckForLerpingPosition", &CameraMovementHandler::CheckForLerpingPosition},
    });
    return table;
}

void CameraMovementHandler::Start() {
    diffInMag = 0.0f;
    // With no main camera, the stored field of view stays as the starting zoom.
    if (Camera* camera = Camera::main()) fieldOfView = camera->fieldOfView;
    eulerAngle = transform()->eulerAngles();

    // Full width, the middle two thirds of the height.
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // On a screen 1080 high the area is 720 high, from 180 up to 900.
    const float areaHeight = height / 1.5f;
    TouchLimit.size = Vector2(width, areaHeight);
    TouchLimit.min = Vector2((width - width) * 0.5f, (height - areaHeight) * 0.5f);
    RightLimit = width - TouchLimit.min.x;
    UpLimit = height - TouchLimit.min.y;
}

void CameraMovementHandler::Update() {
    // In Static mode the speeds are not decayed either, so a glide that was cut short resumes when
    // FreeHand returns.
    if (CameraMode != CAMERA_MODE::FreeHand) return;
    UpdateTouchState();
    UpdateZoomSpeed();
    ApplyZoom();
    UpdateTurnSpeed();
    ApplyRotation();
}

bool CameraMovementHandler::InsideBand(float x) const {
    return x > TouchLimit.min.x && x < RightLimit;
}

bool CameraMovementHandler::InsideArea(Vector2 point) const {
    return InsideBand(point.x) && point.y > TouchLimit.min.y && point.y < UpLimit;
}

void CameraMovementHandler::UpdateTouchState() {
    const int count = Input::touchCount();
    if (count == 1) {
        const Touch touch = Input::GetTouch(0);
        if (InsideArea(touch.position)) {
            // Only a press that begins inside the area starts a drag. Sliding in from outside does
            // not, and a finger that leaves must be lifted and pressed again.
            if (touch.phase == TouchPhase::Began) {
                // Makes the first step of a new drag measure no movement instead of the jump from
                // the previous one.
                initialPos = Input::mousePosition();
                isSingleTouchEnabled = true;
            } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                isSingleTouchEnabled = false;
            }
        } else {
            isSingleTouchEnabled = false;
        }
        isMultiTouchEnabled = false;
    } else if (count == 2) {
        isSingleTouchEnabled = false;
        // Both fingers must be within the band's width; their height is not checked.
        isMultiTouchEnabled =
            InsideBand(Input::GetTouch(0).position.x) && InsideBand(Input::GetTouch(1).position.x);
    } else {
        isSingleTouchEnabled = false;
        isMultiTouchEnabled = false;
    }
}

void CameraMovementHandler::UpdateZoomSpeed() {
    if (!isMultiTouchEnabled) {
        // After ten frames about 35% of the zoom speed is left.
        diffInMag *= 0.9f;
        return;
    }
    const Touch first = Input::GetTouch(0);
    const Touch second = Input::GetTouch(1);
    // Stepping each finger back by its own movement gives last frame's distance. Going from 200 to
    // 220 pixels apart yields -20, and at a response of 0.1 the view narrows by 2 degrees.
    const Vector2 firstBefore = first.position - first.deltaPosition;
    const Vector2 secondBefore = second.position - second.deltaPosition;
    // Spreading the fingers gives a negative change: a narrower view, closer in.
    diffInMag =
        glm::distance(firstBefore, secondBefore) - glm::distance(first.position, second.position);
    if (std::abs(diffInMag) > 0.001f) diffInMag *= zoomResponse;
}

void CameraMovementHandler::ApplyZoom() {
    // The stored value is clamped too, so pinching on past a limit builds up nothing to undo.
    fieldOfView = std::clamp(fieldOfView + diffInMag, zoomMinimum, zoomMaximum);
    if (Camera* camera = Camera::main()) camera->fieldOfView = fieldOfView;
}

void CameraMovementHandler::UpdateTurnSpeed() {
    if (!isSingleTouchEnabled) {
        // Yaw fades more slowly than pitch: after 20 frames about 36% of it remains, against 12%.
        xOffset *= 0.95f;
        yOffset *= 0.9f;
        return;
    }
    const Vector3 pointer = Input::mousePosition();
    xDiff = pointer.x - initialPos.x;
    yDiff = pointer.y - initialPos.y;
    // Moved along every step, so the differences are per frame. Moving 30 pixels in one frame at a
    // response of 0.1 turns 3 degrees.
    initialPos = pointer;
    // Below the threshold the last speed stays, so the turn goes on while the finger rests.
    if (std::abs(xDiff) > 0.01f) xOffset = xDiff * response;
    if (std::abs(yDiff) > 0.01f) yOffset = yDiff * response;
}

void CameraMovementHandler::ApplyRotation() {
    Transform* pivot = transform();
    // Read back from the pivot each frame, so a rotation set elsewhere is built upon and not
    // overwritten.
    eulerAngle = pivot->eulerAngles();
    // Subtracted, so dragging up lowers the pitch: from 40 degrees, a yOffset of 5 gives 35.
    const float pitch = std::clamp(eulerAngle.x - yOffset, yMinLimit, yMaxLimit);
    const float yaw = eulerAngle.y + xOffset;
    pivot->SetEulerAngles(Vector3(pitch, yaw, 0.0f));
}

void CameraMovementHandler::CheckForLerpingPosition() {
    Transform* pivot = transform();
    const Vector3 current = pivot->localPosition();
    // Each call covers a share of the distance left, 4% for a 0.02 second frame at speed 2, so the
    // glide slows as it nears the target.
    if (current == targetPos) return;
    // Clamped like any lerp factor, so a long frame lands on the target instead of past it.
    const float t = std::clamp(Time::deltaTime() * f_PosLerpSpeed, 0.0f, 1.0f);
    pivot->SetLocalPosition(glm::mix(current, targetPos, t));
}

}  // namespace br
