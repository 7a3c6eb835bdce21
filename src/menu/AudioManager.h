#pragma once

#include "platform/core/Component.h"

namespace br {

class Image;
class Text;

// The in-scene sound on/off button over the per-launch flag StaticVAriables::sv_bsound. Its
// label names the action it offers: "SOUND OFF" while sound is on.
class AudioManager final : public Component {
    BR_COMPONENT(AudioManager)

public:
    // The active instance; empty while none is active.
    static inline Ref<AudioManager> staticscript_audio;

    // The button's picture; the code leaves it alone.
    Ref<Image> mImg_source;
    // The button label.
    Ref<Text> mText_sound;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Flips the flag and applies it to the label and the master volume.
    void SoundClick();
    // Shows the label for the flag; the volume is left as it is.
    void checkButtonshow();

private:
    void ShowLabel(bool soundOn);
    void ApplySound(bool soundOn);
};

}  // namespace br
