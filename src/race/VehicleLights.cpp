/*
 * Sets the glow of a vehicle's lamps from the sky and the brakes. Start decides once whether it is
 * night, sets headlights and beams, and records the rest glow of each tail lamp. LateUpdate then
 * works out the tail lights every frame from that record, the brake state and the night glow.
 */
#include "race/VehicleLights.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sky.h"
#include "platform/vehicle/VehicleController.h"

namespace br {
namespace {

Color Brighter(Color a, Color b) {
    // Takes the larger value per channel and the alpha of the first colour: red 0.6 against 0.45
    // stays 0.6.
    return Color{std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b), a.a};
}

}  // namespace

void VehicleLights::Reflect(FieldVisitor& v) {
    v.Visit("HeadLights", HeadLights);
    v.Visit("TailLights", TailLights);
    v.Visit("Beams", Beams);
    v.Visit("vehicle", vehicle);
    v.Visit("headGlow", headGlow);
    v.Visit("tailGlow", tailGlow);
    v.Visit("brakeGlow", brakeGlow);
}

bool VehicleLights::IsNight() {
    return Sky::current().name == Sky::PresetMaterial(Sky::Night).name;
}

void VehicleLights::Start() {
    lit_ = IsNight();
    for (const Ref<MeshRenderer>& lamp : HeadLights) {
        if (MeshRenderer* renderer = lamp.Get(); renderer && lit_)
            renderer->material().emissionColor = headGlow;
    }
    for (const Ref<GameObject>& beam : Beams) {
        if (beam) beam->SetActive(lit_);
    }
    rest_.clear();
    for (const Ref<MeshRenderer>& lamp : TailLights) {
        const MeshRenderer* renderer = lamp.Get();
        const Material* material = renderer ? renderer->sharedMaterial().get() : nullptr;
        // A missing lamp gets a black entry too, so that rest_ and TailLights keep the same
        // indexes.
        rest_.push_back(material ? material->emissionColor : Color{0.0f, 0.0f, 0.0f, 1.0f});
    }
    // Has to follow the loop above, since it changes the very glow that is being recorded.
    LateUpdate();
}

bool VehicleLights::Braking() const {
    const VehicleController* bus = vehicle.Get();
    if (!bus) return false;
    const DriveInput& input = bus->driveInput();
    // Braking while rolling forward; at a standstill the brake pedal reverses.
    return bus->currentSpeed() > 1.0f && (input.brake > 0.1f || input.throttle < -0.1f);
}

void VehicleLights::LateUpdate() {
    if (!lit_ && !vehicle) return;
    const bool braking = Braking();
    for (std::size_t i = 0; i < TailLights.size(); ++i) {
        MeshRenderer* renderer = TailLights[i].Get();
        if (!renderer || !renderer->sharedMaterial()) continue;
        const Color now = renderer->sharedMaterial()->emissionColor;
        // A driver of its own sets the lamp; a driven bus shows its brakes over its rest glow.
        Color glow = now;
        // Starts from the recorded glow because the current one may still be the brake glow of the
        // last frame. A lamp without a record keeps its current glow.
        if (vehicle) glow = braking ? brakeGlow : (i < rest_.size() ? rest_[i] : now);
        if (lit_) glow = Brighter(glow, tailGlow);
        // Writes only on a change, so steady lamps leave their material alone.
        if (glow != now) renderer->material().emissionColor = glow;
    }
}

}  // namespace br
