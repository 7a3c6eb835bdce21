/*
 * Keeps a button label and the master volume in step with the shared sound flag. Enabling
 * refreshes only the label; Start and each click go through ApplySound, which sets both.
 */
#include "menu/AudioManager.h"

#include "menu/SoundLabels.h"
#include "platform/audio/AudioListener.h"
#include "platform/ui/Text.h"
#include "state/StaticVAriables.h"

namespace br {
namespace {

constexpr const char* SoundOffLabel = SoundLabels::Off;
constexpr const char* SoundOnLabel = SoundLabels::On;

}  // namespace

void AudioManager::Reflect(FieldVisitor& v) {
    v.Visit("mImg_source", mImg_source);
    v.Visit("mText_sound", mText_sound);
}

const OperationTable& AudioManager::Operations() const {
    static const OperationTable table = OperationTable::Of<AudioManager>({
        {"SoundClick", &AudioManager::SoundClick},
        {"checkButtonshow", &AudioManager::checkButtonshow},
    });
    return table;
}

void AudioManager::OnEnable() {
    // An instance already holding the slot keeps it when another is enabled.
    if (!staticscript_audio) staticscript_audio = this;
    checkButtonshow();
}

void AudioManager::Start() {
    ApplySound(StaticVAriables::sv_bsound);
}

void AudioManager::OnDisable() {
    if (staticscript_audio) staticscript_audio = nullptr;
}

void AudioManager::SoundClick() {
    // The flag changes first, and the new value is then applied.
    StaticVAriables::sv_bsound = !StaticVAriables::sv_bsound;
    ApplySound(StaticVAriables::sv_bsound);
}

void AudioManager::checkButtonshow() {
    ShowLabel(StaticVAriables::sv_bsound);
}

void AudioManager::ShowLabel(bool soundOn) {
    // With no label assigned this does nothing, and ApplySound still sets the volume.
    if (Text* label = mText_sound.Get()) label->text = soundOn ? SoundOffLabel : SoundOnLabel;
}

void AudioManager::ApplySound(bool soundOn) {
    ShowLabel(soundOn);
    AudioListener::volume = soundOn ? 1.0f : 0.0f;
}

}  // namespace br
