/*
 * Copies sv_bsound into the listener volume as 1 or 0 on each enable.
 */
#include "menu/AudioListenerCheck.h"

#include "platform/audio/AudioListener.h"
#include "state/StaticVAriables.h"

namespace br {

void AudioListenerCheck::OnEnable() {
    AudioListener::volume = StaticVAriables::sv_bsound ? 1.0f : 0.0f;
}

}  // namespace br
