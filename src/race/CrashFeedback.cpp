/*
 * Keeps one opacity value that Crash raises and Update drains, with Show copying it to the image
 * after each change. Crash also forwards the strength to the camera, which runs its own fade.
 */
#include "race/CrashFeedback.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "race/ChaseCamera.h"

namespace br {

void CrashFeedback::Reflect(FieldVisitor& v) {
    v.Visit("Flash", Flash);
    v.Visit("Camera", Camera);
    v.Visit("maxOpacity", maxOpacity);
    v.Visit("fadeSeconds", fadeSeconds);
}

void CrashFeedback::Awake() {
    Obj = this;
    Show();
}

void CrashFeedback::Start() {
    Show();
}

void CrashFeedback::Crash(float strength) {
    strength = std::clamp(strength, 0.0f, 1.0f);
    // Even the lightest crash is visible: by default strength 0 gives 0.85 * 0.35, about 0.3.
    opacity_ = std::max(opacity_, maxOpacity * (0.35f + 0.65f * strength));
    Show();
    if (ChaseCamera* chase = Camera.Get()) chase->Shake(strength);
}

void CrashFeedback::Update() {
    if (opacity_ <= 0.0f) return;
    // The rate is based on the full opacity, so weaker flashes clear sooner than fadeSeconds.
    const float fade = maxOpacity / std::max(fadeSeconds, 0.05f);
    opacity_ = std::max(0.0f, opacity_ - fade * Time::deltaTime());
    Show();
}

void CrashFeedback::Show() {
    Image* flash = Flash.Get();
    if (!flash) return;
    flash->color.a = opacity_;
    // Nothing to draw while it is clear.
    flash->SetEnabled(opacity_ > 0.0f);
}

}  // namespace br
