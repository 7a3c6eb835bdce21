/*
 * Derives a signal's colour from the elapsed game time and a repeating red and green cycle. Update
 * advances the time and asks RedAt, and calls Show only on a change; Show keeps IsRed, the
 * object's tag and the lamp in step.
 */
#include "race/TrafficSignal.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tracks/TrackNames.h"

namespace br {

void TrafficSignal::Reflect(FieldVisitor& visitor) {
    visitor.Visit("redSeconds", redSeconds);
    visitor.Visit("greenSeconds", greenSeconds);
    visitor.Visit("offsetSeconds", offsetSeconds);
    visitor.Visit("Lamp", Lamp);
    visitor.Visit("RedColor", RedColor);
    visitor.Visit("GreenColor", GreenColor);
    visitor.Visit("Elapsed", Elapsed);
    visitor.Visit("IsRed", IsRed);
}

bool TrafficSignal::RedAt(float seconds, float red, float green, float offset) {
    const float cycle = red + green;
    // A broken cycle stays red rather than dividing by zero.
    if (!(cycle > 0.0f)) return true;
    // With 6 s red and 8 s green, second 5 is red, second 6 turns green and second 14 wraps to 0,
    // red again.
    return std::fmod(seconds + offset, cycle) < red;
}

void TrafficSignal::Start() {
    Elapsed = 0.0f;
    // Shown without comparing to IsRed, since the tag and lamp have to be set even if the flag
    // already matches.
    Show(RedAt(Elapsed, redSeconds, greenSeconds, offsetSeconds));
}

void TrafficSignal::Update() {
    Elapsed += Time::deltaTime();
    const bool red = RedAt(Elapsed, redSeconds, greenSeconds, offsetSeconds);
    if (red != IsRed) Show(red);
}

void TrafficSignal::Show(bool red) {
    IsRed = red;
    gameObject()->SetTag(red ? TrackNames::RedSignalTag : TrackNames::GreenSignalTag);
    if (MeshRenderer* lamp = Lamp.Get()) {
        lamp->material().emissionColor = red ? RedColor : GreenColor;
    }
}

}  // namespace br
