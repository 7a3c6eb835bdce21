#pragma once

#include "platform/core/Component.h"

namespace br {

class ChaseCamera;
class Image;

// What a crash looks like: a red glow at the screen's edges that fades within a moment, and a
// shake of the chase camera, both as strong as the crash.
class CrashFeedback final : public Component {
    BR_COMPONENT(CrashFeedback)

public:
    // The feedback of the current race scene.
    static inline Ref<CrashFeedback> Obj;

    // The full-screen edge glow; its opacity is the flash.
    Ref<Image> Flash;
    Ref<ChaseCamera> Camera;
    // Opacity of the flash after the hardest crash, and how long it takes to fade.
    float maxOpacity = 0.85f;
    float fadeSeconds = 0.6f;

    void Reflect(FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // Flashes and shakes for a crash of `strength` (0..1); a stronger one overrides a weaker.
    void Crash(float strength);
    // The flash's opacity now.
    float opacity() const { return opacity_; }

private:
    void Show();

    float opacity_ = 0.0f;
};

}  // namespace br
