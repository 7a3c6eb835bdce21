#pragma once

namespace br {

// Labels of the two sound buttons; each names the action it offers.
struct SoundLabels {
    // Shown while sound is on.
    static constexpr const char* Off = "SOUND OFF";
    // Shown while sound is off.
    static constexpr const char* On = "SOUND ON";
};

}  // namespace br
