/*
 * Reduces a collision to one strength figure and passes it on to whichever of the sound and screen
 * effects exist.
 */
#include "race/CrashSensor.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/physics/Collision.h"
#include "race/BusSounds.h"
#include "race/CrashFeedback.h"

namespace br {

void CrashSensor::Reflect(FieldVisitor& v) {
    v.Visit("minImpactSpeed", minImpactSpeed);
    v.Visit("fullImpactSpeed", fullImpactSpeed);
    v.Visit("lastStrength", lastStrength);
}

float CrashSensor::ClosingSpeed(const Collision& collision) {
    if (collision.contacts.empty()) return glm::length(collision.relativeVelocity);
    float closing = 0.0f;
    for (const ContactPoint& contact : collision.contacts) {
        // The sign is dropped because only the size of the approach matters. Scraping along a wall
        // gives a small value even at high speed, and the hardest contact point wins.
        closing =
            std::max(closing, std::fabs(glm::dot(collision.relativeVelocity, contact.normal)));
    }
    return closing;
}

float CrashSensor::StrengthOf(float closingSpeed) const {
    // Written as a negation so that a NaN speed also counts as no crash.
    if (!(closingSpeed >= minImpactSpeed)) return 0.0f;
    const float span = std::max(fullImpactSpeed - minImpactSpeed, 0.1f);
    // By default 7.75 m/s gives 6.25 / 12.5 = 0.5, while exactly 1.5 gives 0 and is lifted to
    // 0.15.
    return std::clamp((closingSpeed - minImpactSpeed) / span, 0.15f, 1.0f);
}

void CrashSensor::OnCollisionEnter(const Collision& collision) {
    const float strength = StrengthOf(ClosingSpeed(collision));
    if (strength <= 0.0f) return;
    lastStrength = strength;
    if (auto* sounds = GetComponent<BusSounds>()) sounds->PlayCrash(strength);
    if (CrashFeedback* feedback = CrashFeedback::Obj.Get()) feedback->Crash(strength);
}

}  // namespace br
