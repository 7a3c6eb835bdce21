/*
 * Drives four audio sources from the bus's motion and the horn action. Update first settles
 * whether the game clock is stopped, then handles the horn, the engine and the tyres; while frozen
 * it does no more than hold the loops. The engine pitch and the tyre squeal are smoothed in pitch_
 * and skid_, which carry over from frame to frame. PlayCrash stands apart from Update and sounds
 * one impact per call.
 */
#include "race/BusSounds.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleController.h"
#include "state/ControlBindings.h"

namespace br {
namespace {

// A paused source is left alone, so only UnPause resumes it; one that has stopped is started
// again.
void StartLoop(AudioSource* source) {
    if (source && source->isActiveAndEnabled() && !source->isPlaying() && !source->isPaused())
        source->Play();
}

}  // namespace

void BusSounds::Reflect(FieldVisitor& v) {
    v.Visit("vehicle", vehicle);
    v.Visit("engineSound", engineSound);
    v.Visit("hornSound", hornSound);
    v.Visit("tyreSound", tyreSound);
    v.Visit("crashSound", crashSound);
    v.Visit("idlePitch", idlePitch);
    v.Visit("topPitch", topPitch);
    v.Visit("throttlePitch", throttlePitch);
    v.Visit("idleVolume", idleVolume);
    v.Visit("fullVolume", fullVolume);
    v.Visit("revResponse", revResponse);
    v.Visit("skidStart", skidStart);
    v.Visit("skidFull", skidFull);
}

const OperationTable& BusSounds::Operations() const {
    static const OperationTable table = OperationTable::Of<BusSounds>({
        {"HornDown", &BusSounds::HornDown},
        {"HornUp", &BusSounds::HornUp},
    });
    return table;
}

void BusSounds::Start() {
    if (!vehicle) vehicle = GetComponent<VehicleController>();
    pitch_ = idlePitch;
    if (AudioSource* engine = engineSound.Get()) {
        engine->pitch = idlePitch;
        engine->volume = idleVolume;
        StartLoop(engine);
    }
}

// With the default fields, half of top speed and full throttle give 0.9 + 0.5 * 1.5 + 0.15 = 1.8.
// The floor of 1 on topSpeed avoids a division by zero.
float BusSounds::EnginePitch(float speed, float topSpeed, float throttle) const {
    const float fraction = std::clamp(std::fabs(speed) / std::max(topSpeed, 1.0f), 0.0f, 1.2f);
    return math::Lerp(idlePitch, topPitch, fraction) +
           throttlePitch * std::clamp(throttle, 0.0f, 1.0f);
}

void BusSounds::Update() {
    const bool frozen = Time::timeScale() <= 0.0f;
    // Runs only on a change, and before the return below, or the loops would sound on through the
    // freeze. A horn key let go during the freeze is noticed on the first running frame.
    if (frozen != frozen_) HoldLoops(frozen);
    if (frozen) return;

    const bool horn = ControlBindings::Held(ControlBindings::Horn);
    if (horn && !hornHeld_) HornDown();
    if (!horn && hornHeld_) HornUp();

    const VehicleController* bus = vehicle.Get();
    if (!bus) return;
    const float dt = Time::deltaTime();
    UpdateEngine(*bus, dt);
    UpdateTyres(*bus, dt);
}

void BusSounds::UpdateEngine(const VehicleController& bus, float dt) {
    AudioSource* engine = engineSound.Get();
    if (!engine) return;
    const float throttle = std::clamp(std::fabs(bus.driveInput().throttle), 0.0f, 1.0f);
    const float target = EnginePitch(bus.currentSpeed(), bus.TopSpeed(), throttle);
    // The exponential keeps the approach independent of the frame rate: at revResponse 5 and dt
    // 0.02 s it closes about 9.5 % of the gap.
    pitch_ += (target - pitch_) * (1.0f - std::exp(-revResponse * dt));
    const float fraction =
        std::clamp(std::fabs(bus.currentSpeed()) / std::max(bus.TopSpeed(), 1.0f), 0.0f, 1.0f);
    // Coasting at top speed still gives a load of 0.6, a volume of 0.68 with the defaults; full
    // throttle gives 1 at any speed.
    const float load = std::max(throttle, 0.6f * fraction);
    engine->pitch = pitch_;
    engine->volume = math::Lerp(idleVolume, fullVolume, load);
    StartLoop(engine);
}

void BusSounds::UpdateTyres(const VehicleController& bus, float dt) {
    AudioSource* tyres = tyreSound.Get();
    if (!tyres) return;
    float slide = 0.0f;
    for (const Ref<WheelCollider>* wheel :
         {&bus.FrontLeftWheel, &bus.FrontRightWheel, &bus.RearLeftWheel, &bus.RearRightWheel}) {
        WheelHit hit;
        if (wheel->Get() && wheel->Get()->GetGroundHit(hit))
            slide = std::max(slide, std::fabs(hit.sidewaysSlip));
    }
    // The wheel that slides most decides. With the defaults a slip of 4.5 gives (4.5 - 2) / 5 =
    // 0.5; the floor of 0.1 keeps the division valid when both thresholds are equal.
    const float wanted =
        std::clamp((slide - skidStart) / std::max(skidFull - skidStart, 0.1f), 0.0f, 1.0f);
    // A quick rise and a softer fade, so one rough frame does not chirp.
    const float rate = wanted > skid_ ? 12.0f : 5.0f;
    skid_ += (wanted - skid_) * (1.0f - std::exp(-rate * dt));
    // The fade only approaches 0, so a small threshold ends the loop.
    if (skid_ > 0.02f) {
        tyres->volume = skid_;
        tyres->pitch = 0.9f + 0.2f * skid_;
        StartLoop(tyres);
    } else if (tyres->isPlaying()) {
        tyres->Stop();
    }
}

void BusSounds::HoldLoops(bool frozen) {
    frozen_ = frozen;
    for (const Ref<AudioSource>* source : {&engineSound, &hornSound, &tyreSound}) {
        AudioSource* s = source->Get();
        if (!s) continue;
        if (frozen) {
            s->Pause();
        } else {
            s->UnPause();
        }
    }
}

void BusSounds::PlayCrash(float strength) {
    AudioSource* crash = crashSound.Get();
    if (!crash || !crash->isActiveAndEnabled()) return;
    strength = std::clamp(strength, 0.0f, 1.0f);
    // A strength of 0.5 gives volume 0.625 and pitch 1.
    crash->volume = 0.25f + 0.75f * strength;
    // Harder hits sound heavier.
    crash->pitch = 1.15f - 0.3f * strength;
    crash->Play();
}

void BusSounds::HornDown() {
    hornHeld_ = true;
    if (AudioSource* horn = hornSound.Get(); horn && horn->isActiveAndEnabled()) horn->Play();
}

void BusSounds::HornUp() {
    hornHeld_ = false;
    if (AudioSource* horn = hornSound.Get()) horn->Stop();
}

void BusSounds::OnDisable() {
    hornHeld_ = false;
    frozen_ = false;
    skid_ = 0.0f;
}

}  // namespace br
