/*
 * Enabling the component stops the tweens on its object, sets the image to the opacity its mode
 * starts from and then starts a linear tween towards fadeAmount. The first value and each tween
 * step go through OnUpdateProcess, which writes the alpha of the Image on the same object.
 */
#include "menu/FadeEffectHandler.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace br {

void FadeEffectHandler::Reflect(FieldVisitor& v) {
    v.Visit("_fademode", _fademode);
    v.Visit("fadeAmount", fadeAmount);
    v.Visit("fadeTime", fadeTime);
    v.Visit("fadeDelay", fadeDelay);
}

const OperationTable& FadeEffectHandler::Operations() const {
    static const OperationTable table =
        OperationTable::Of<FadeEffectHandler>(
            {
                {"SetToDefaultValue", &FadeEffectHandler::SetToDefaultValue},
            })
            .Add("RequestToFadeFrom", &FadeEffectHandler::RequestToFadeFrom)
            .Add("OnUpdateProcess", &FadeEffectHandler::OnUpdateProcess);
    return table;
}

void FadeEffectHandler::OnEnable() {
    Tween::StopAll(gameObject());
    // Written at once so the image does not keep the opacity of an earlier fade while the new one
    // waits out fadeDelay.
    SetToDefaultValue();
    RequestToFadeFrom(fadeTime, fadeDelay, fadeAmount);
}

void FadeEffectHandler::SetToDefaultValue() {
    OnUpdateProcess(StartOpacity());
}

void FadeEffectHandler::RequestToFadeFrom(float time, float delay, float amount) {
    // Held by handle: the fade ends quietly if this component goes before its object.
    Ref<FadeEffectHandler> self(this);
    Tween::Value(gameObject(), StartOpacity(), amount, time,
                 [self](float value) {
                     if (FadeEffectHandler* handler = self.Get()) handler->OnUpdateProcess(value);
                 })
        .Delay(delay)
        .Ease(Ease::Linear);
}

void FadeEffectHandler::OnUpdateProcess(float value) {
    Image* image = GetComponent<Image>();
    // Without an Image the step does nothing.
    if (!image) return;
    image->color.a = value;
}

}  // namespace br
