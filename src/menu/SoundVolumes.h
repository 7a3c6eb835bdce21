#pragma once

#include "platform/core/Component.h"

namespace br {

class Slider;

// The music and effects volumes, kept as the player's own settings ("MusicVolume" and
// "EffectsVolume", 0 to 100). When its object wakes it applies the saved volumes to the two
// mix groups and shows them on its sliders (if it has any); moving a slider applies and saves
// the new volume. The master sound switches stay as they are, above both.
class SoundVolumes final : public Component {
    BR_COMPONENT(SoundVolumes)

public:
    Ref<Slider> MusicSlider;
    Ref<Slider> EffectsSlider;

    void Reflect(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Applies the saved volumes; a saved value outside 0..100 counts as the nearest end.
    static void ApplySaved();
    // The saved volume of a group, 0..1.
    static float SavedMusic();
    static float SavedEffects();

private:
    void ShowSaved();
    // Applies and saves what a slider shows when it differs from the saved value.
    static void Take(const Ref<Slider>& slider, bool music);
};

}  // namespace br
