/*
 * Ties two sliders to two stored percentages and two mixer groups. Awake applies the stored values
 * and places the sliders; Update then compares each slider with the store and, on a difference,
 * saves and applies it. The sliders must be placed before Update reads them, or their initial
 * positions would be saved as the player's choice.
 */
#include "menu/SoundVolumes.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Slider.h"
#include "state/PrefKeys.h"

namespace br {
namespace {

constexpr int Full = 100;

float Saved(std::string_view key) {
    // A missing key counts as 100, and a stored 150 gives 1.0. The cast comes before the division,
    // which would otherwise drop the fraction.
    return static_cast<float>(std::clamp(PrefsStore::GetInt(key, Full), 0, Full)) / Full;
}

}  // namespace

void SoundVolumes::Reflect(FieldVisitor& v) {
    v.Visit("MusicSlider", MusicSlider);
    v.Visit("EffectsSlider", EffectsSlider);
}

float SoundVolumes::SavedMusic() {
    return Saved(PrefKeys::MusicVolume);
}

float SoundVolumes::SavedEffects() {
    return Saved(PrefKeys::EffectsVolume);
}

void SoundVolumes::ApplySaved() {
    AudioListener::SetGroupVolume(AudioGroup::Music, SavedMusic());
    AudioListener::SetGroupVolume(AudioGroup::Effects, SavedEffects());
}

void SoundVolumes::Awake() {
    ApplySaved();
    ShowSaved();
}

void SoundVolumes::OnEnable() {
    ShowSaved();
}

void SoundVolumes::ShowSaved() {
    if (Slider* music = MusicSlider.Get()) music->SetValue(SavedMusic());
    if (Slider* effects = EffectsSlider.Get()) effects->SetValue(SavedEffects());
}

void SoundVolumes::Update() {
    Take(MusicSlider, true);
    Take(EffectsSlider, false);
}

void SoundVolumes::Take(const Ref<Slider>& slider, bool music) {
    const Slider* s = slider.Get();
    if (!s) return;
    // Rounds to whole percent, so 0.754 becomes 75 and a smaller movement writes nothing.
    const int wanted = static_cast<int>(std::lround(s->value() * Full));
    const std::string_view key = music ? PrefKeys::MusicVolume : PrefKeys::EffectsVolume;
    // The stored value is clamped here as in Saved, so a stored 150 matches a full slider and is
    // not rewritten.
    if (wanted == std::clamp(PrefsStore::GetInt(key, Full), 0, Full)) return;
    PrefsStore::SetInt(key, wanted);
    AudioListener::SetGroupVolume(music ? AudioGroup::Music : AudioGroup::Effects,
                                  static_cast<float>(wanted) / Full);
}

}  // namespace br
