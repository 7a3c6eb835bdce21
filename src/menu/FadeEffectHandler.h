#pragma once

#include "platform/core/Component.h"

namespace br {

// Fades its object's image in or out every time the object appears.
class FadeEffectHandler final : public Component {
    BR_COMPONENT(FadeEffectHandler)

public:
    // FadeIn starts transparent, fadeOut starts opaque.
    enum class eFADE_MODE { FadeIn = 0, fadeOut = 1 };

    eFADE_MODE _fademode = eFADE_MODE::FadeIn;
    // The opacity to end at, 0 to 1.
    float fadeAmount = 0.0f;
    // Duration, seconds.
    float fadeTime = 0.0f;
    // Delay, seconds.
    float fadeDelay = 0.0f;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    void OnEnable() override;

    // Opacity 0 for FadeIn, 1 for fadeOut.
    void SetToDefaultValue();
    // Animates the opacity from the mode's start to `amount`, linearly.
    void RequestToFadeFrom(float time, float delay, float amount);
    // Applies one step of the fade: the image keeps its colour, with opacity `value`.
    void OnUpdateProcess(float value);

private:
    float StartOpacity() const { return _fademode == eFADE_MODE::FadeIn ? 0.0f : 1.0f; }
};

}  // namespace br
