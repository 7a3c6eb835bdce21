#pragma once

#include <memory>

namespace br {

class AudioClip;

// The player's bus in sound, synthesized like every other clip: its diesel engine, a crash,
// the air horn and tyres sliding. The three loops hold whole cycles of every tone, so they
// repeat without a seam; a source's pitch raises the engine's revs.
class VehicleClips {
public:
    // A 1 s loop of a diesel at idle: 24 firings a second, each a low thump with a little
    // clatter, over a rumble and a faint turbo whistle.
    static std::shared_ptr<const AudioClip> BusEngine(int sampleRate);
    // A one-shot crunch of metal: a falling noise burst, clanging partials and glass.
    static std::shared_ptr<const AudioClip> Crash(int sampleRate);
    // A 1 s loop of a two-tone air horn, played while the horn is held.
    static std::shared_ptr<const AudioClip> Horn(int sampleRate);
    // A 1 s loop of rubber squealing on asphalt, played while the tyres slide.
    static std::shared_ptr<const AudioClip> TyreSkid(int sampleRate);

    VehicleClips() = delete;
};

}  // namespace br
