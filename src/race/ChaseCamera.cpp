/*
 * Places the camera from the followed object's pose once per frame, keeping only a trailing
 * heading, a smoothed height and a decaying shake between frames. LateUpdate picks the object,
 * snaps or eases that state, builds the eye and focus points from it and adds the shake last.
 * Because the shake never enters the smoothed values, a crash leaves no drift behind.
 */
#include "race/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "race/IngameManager.h"

namespace br {
namespace {

// The shortest turn from one heading to another, in (-180, 180].
float TurnBetween(float from, float to) {
    // From 350 to 10, fmod gives -340 and the second correction makes it 20, so the turn crosses
    // north instead of going the long way round.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn <= -180.0f) turn += 360.0f;
    return turn;
}

// A unit vector on the ground plane: heading 0 points along +z and 90 along +x.
Vector3 Ahead(float heading) {
    const float radians = glm::radians(heading);
    return Vector3(std::sin(radians), 0.0f, std::cos(radians));
}

}  // namespace

void ChaseCamera::Reflect(FieldVisitor& v) {
    v.Visit("target", target);
    v.Visit("distance", distance);
    v.Visit("height", height);
    v.Visit("lookHeight", lookHeight);
    v.Visit("lookAhead", lookAhead);
    v.Visit("positionDamping", positionDamping);
    v.Visit("rotationDamping", rotationDamping);
    v.Visit("shakeAmplitude", shakeAmplitude);
    v.Visit("shakeSeconds", shakeSeconds);
}

GameObject* ChaseCamera::Followed() const {
    if (target) return target.Get();
    IngameManager* level = IngameManager::Obj.Get();
    return level ? level->_player.Get() : nullptr;
}

float ChaseCamera::HeadingOf(const Transform& followed) {
    // The heading only, so a bus that tips does not swing the camera.
    const Vector3 forward = followed.forward();
    // Pointing straight up or down leaves no usable ground direction, so the heading falls back to
    // 0.
    if (std::fabs(forward.x) < 1e-4f && std::fabs(forward.z) < 1e-4f) return 0.0f;
    return math::Heading(forward);
}

// Uses the bus's real heading and height, not the trailing ones, so it gives the resting place
// rather than the current one.
Vector3 ChaseCamera::DesiredPosition(const Transform& followed) const {
    return followed.position() - Ahead(HeadingOf(followed)) * distance +
           Vector3(0.0f, height, 0.0f);
}

Vector3 ChaseCamera::FocusPoint(const Transform& followed) const {
    return followed.position() + Ahead(HeadingOf(followed)) * lookAhead +
           Vector3(0.0f, lookHeight, 0.0f);
}

void ChaseCamera::Shake(float strength) {
    strength = std::clamp(strength, 0.0f, 1.0f);
    // Taking the larger value instead of adding keeps repeated hits from building up past
    // shakeAmplitude.
    shake_ = std::max(shake_, shakeAmplitude * strength);
}

Vector3 ChaseCamera::ShakeOffset() const {
    if (shake_ <= 0.0f) return Vector3(0.0f);
    // Sums of unrelated sines: a jitter with no pattern, the same in every run.
    const float t = shakeClock_;
    // The weights add up to 1 sideways and vertically, so neither offset exceeds shake_; the third
    // axis stays within 0.3 of it.
    return shake_ * Vector3(0.6f * std::sin(t * 41.0f) + 0.4f * std::sin(t * 67.0f),
                            0.6f * std::sin(t * 53.0f + 1.3f) + 0.4f * std::sin(t * 29.0f),
                            0.3f * std::sin(t * 37.0f + 2.1f));
}

void ChaseCamera::LateUpdate() {
    GameObject* followed = Followed();
    if (!followed || !followed->activeInHierarchy()) return;
    Transform* self = transform();
    const Transform& bus = *followed->transform();
    const float dt = Time::deltaTime();

    // A newly followed bus takes over at once; easing here would sweep the view across from the
    // previous heading and height.
    if (snappedTo_.Get() != followed) {
        snappedTo_ = followed;
        heading_ = HeadingOf(bus);
        busHeight_ = bus.position().y;
        shake_ = 0.0f;
    } else {
        // The camera's place is worked out from the bus each frame, never chased, so it keeps
        // its distance however fast the bus goes; only the heading and the height trail.
        const float swing = 1.0f - std::exp(-rotationDamping * dt);
        heading_ = math::WrapDegrees(heading_ + TurnBetween(heading_, HeadingOf(bus)) * swing);
        busHeight_ += (bus.position().y - busHeight_) * (1.0f - std::exp(-positionDamping * dt));
    }
    Vector3 ground = bus.position();
    ground.y = busHeight_;
    const Vector3 eye = ground - Ahead(heading_) * distance + Vector3(0.0f, height, 0.0f);
    // The eye sits behind the trailing heading while the focus uses the bus's present one; that
    // difference is what turns the view into a bend.
    const Vector3 focus =
        ground + Ahead(HeadingOf(bus)) * lookAhead + Vector3(0.0f, lookHeight, 0.0f);

    if (shake_ > 0.0f) {
        shakeClock_ += dt;
        // Fades at a constant rate, by default 0.5 / 0.45 or about 1.1 m per second, so a
        // half-strength shake lasts half as long.
        shake_ = std::max(0.0f, shake_ - shakeAmplitude / std::max(shakeSeconds, 0.05f) * dt);
    }
    const Vector3 jolt = ShakeOffset();
    self->SetPosition(eye + jolt);
    // The focus takes only half the jolt, so the view tilts slightly as well as shifting.
    self->LookAt(focus + jolt * 0.5f);
}

}  // namespace br
